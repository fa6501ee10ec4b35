#pragma once
// The audio output: one long-lived sink fed from the mixer with a short
// buffer. It opens on the first sound; desktop outputs need no unlocking by
// a first pointer or key input, so none is waited for. When the system has
// no audio output every sound call stays silent.
#include "core/sound/soundservice.h"
#include <QObject>
#include <memory>
#include <vector>

class QAudioSink;
class QIODevice;
class QTimer;

namespace kelvara {

class QtAudioOut final : public QObject, public sound::AudioOut {
    Q_OBJECT
public:
    explicit QtAudioOut(QObject *parent = nullptr);
    ~QtAudioOut() override;
    sound::Mixer *mixer() override;
    // What the output is: device, rate and the buffered time ahead of the
    // sound (the delay from a call to its first sample reaching the device).
    QString describe() const;
    double bufferMs() const;

private:
    bool open();
    // Tops the sink's short buffer up with the mixer's next samples.
    void fill();
    std::unique_ptr<sound::Mixer> m_mixer;
    QAudioSink *m_sink = nullptr;
    QIODevice *m_io = nullptr;
    QTimer *m_timer = nullptr;
    std::vector<float> m_mix;
    std::vector<qint16> m_pcm;
    bool m_tried = false;
    QString m_deviceName;
};

} // namespace kelvara
