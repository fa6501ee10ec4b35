#pragma once
// The audio output: one long-lived sink fed from the mixer with a short
// buffer, on a thread of its own (sound::OutputDriver) that sleeps while
// nothing plays. It opens on the first sound; desktop outputs need no
// unlocking by a first pointer or key input, so none is waited for. When the
// system has no audio output every sound call stays silent.
#include "core/sound/outputdriver.h"
#include "core/sound/soundservice.h"
#include <QObject>
#include <memory>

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
    std::unique_ptr<sound::OutputDriver> m_driver;
    bool m_tried = false;
    QString m_deviceName;
};

} // namespace kelvara
