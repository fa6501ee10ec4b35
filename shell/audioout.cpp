#include "audioout.h"
#include "core/log.h"
#include <QAudioDevice>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <vector>

namespace kelvara {

QtAudioOut::QtAudioOut(QObject *parent) : QObject(parent) {}

QtAudioOut::~QtAudioOut()
{
    if (m_timer)
        m_timer->stop();
    if (m_sink)
        m_sink->stop();
}

void QtAudioOut::fill()
{
    if (!m_sink || !m_io)
        return;
    const qint64 bytes = m_sink->bytesFree();
    const qint64 frames = bytes / qint64(sizeof(qint16));
    if (frames <= 0)
        return;
    m_mix.resize(size_t(frames));
    m_pcm.resize(size_t(frames));
    m_mixer->mix(m_mix.data(), frames);
    for (qint64 i = 0; i < frames; ++i)
        m_pcm[size_t(i)] = qint16(std::lround(std::clamp(m_mix[size_t(i)], -1.0f, 1.0f) * 32767.0f));
    m_io->write(reinterpret_cast<const char *>(m_pcm.data()), frames * qint64(sizeof(qint16)));
}

bool QtAudioOut::open()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        log::info(QStringLiteral("No audio output: sounds stay silent"));
        return false;
    }
    QAudioFormat format;
    format.setSampleRate(sound::kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        const QAudioFormat preferred = device.preferredFormat();
        format.setSampleRate(preferred.sampleRate() > 0 ? preferred.sampleRate() : 44100);
        if (!device.isFormatSupported(format)) {
            log::info(QStringLiteral("The audio output takes no mono 16-bit sound: sounds stay silent"));
            return false;
        }
    }
    m_mixer = std::make_unique<sound::Mixer>(format.sampleRate());
    m_sink = new QAudioSink(device, format, this);
    // About 15 ms of sound ahead of the device, topped up every 3 ms: a
    // call is heard that soon.
    m_sink->setBufferSize(format.bytesForDuration(15000));
    m_io = m_sink->start();
    if (!m_io || m_sink->error() != QAudio::NoError) {
        log::info(QStringLiteral("The audio output could not be opened: sounds stay silent"));
        delete m_sink;
        m_sink = nullptr;
        m_io = nullptr;
        m_mixer.reset();
        return false;
    }
    m_timer = new QTimer(this);
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(3);
    connect(m_timer, &QTimer::timeout, this, &QtAudioOut::fill);
    m_timer->start();
    fill();
    m_deviceName = device.description();
    return true;
}

sound::Mixer *QtAudioOut::mixer()
{
    if (!m_tried) {
        m_tried = true;
        open();
    }
    if (m_sink && (m_sink->state() == QAudio::SuspendedState))
        m_sink->resume();
    return m_mixer.get();
}

double QtAudioOut::bufferMs() const
{
    if (!m_sink)
        return 0;
    return m_sink->format().durationForBytes(m_sink->bufferSize()) / 1000.0;
}

QString QtAudioOut::describe() const
{
    if (!m_sink)
        return QStringLiteral("no audio output");
    return QStringLiteral("%1, %2 Hz mono, %3 ms buffered")
        .arg(m_deviceName)
        .arg(m_sink->format().sampleRate())
        .arg(bufferMs(), 0, 'f', 1);
}

} // namespace kelvara
