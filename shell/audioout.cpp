#include "audioout.h"
#include "core/log.h"
#include <QAudioDevice>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

namespace kelvara {

namespace {

// A started QAudioSink in push mode. It is made, fed and destroyed on the
// output thread.
class QtPcmSink final : public sound::PcmSink {
public:
    QtPcmSink(const QAudioDevice &device, const QAudioFormat &format) : m_sink(device, format)
    {
        // About 15 ms of sound ahead of the device: a call is heard that soon.
        m_sink.setBufferSize(format.bytesForDuration(15000));
        m_io = m_sink.start();
    }
    ~QtPcmSink() override { m_sink.stop(); }
    bool ok() const { return m_io && m_sink.error() == QAudio::NoError; }

    int sampleRate() const override { return m_sink.format().sampleRate(); }
    qint64 bufferBytes() const override { return m_sink.bufferSize(); }
    qint64 bytesFree() const override { return m_sink.bytesFree(); }
    qint64 write(const char *data, qint64 bytes) override { return m_io->write(data, bytes); }
    void suspend() override { m_sink.suspend(); }
    void resume() override { m_sink.resume(); }

private:
    QAudioSink m_sink;
    QIODevice *m_io = nullptr;
};

} // namespace

QtAudioOut::QtAudioOut(QObject *parent) : QObject(parent) {}

QtAudioOut::~QtAudioOut() = default;

bool QtAudioOut::open()
{
    // The device and format are looked up here, on the interface thread, so
    // that Qt's media back end starts on the main thread; only the sink
    // lives on the output thread.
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
    m_driver = std::make_unique<sound::OutputDriver>([device, format]() -> std::unique_ptr<sound::PcmSink> {
        auto sink = std::make_unique<QtPcmSink>(device, format);
        if (!sink->ok())
            return nullptr;
        return sink;
    });
    if (!m_driver->start()) {
        log::info(QStringLiteral("The audio output could not be opened: sounds stay silent"));
        m_driver.reset();
        return false;
    }
    m_deviceName = device.description();
    return true;
}

sound::Mixer *QtAudioOut::mixer()
{
    if (!m_tried) {
        m_tried = true;
        open();
    }
    return m_driver ? m_driver->mixer() : nullptr;
}

double QtAudioOut::bufferMs() const
{
    if (!m_driver)
        return 0;
    return 1000.0 * double(m_driver->bufferBytes()) / double(sizeof(qint16) * m_driver->sampleRate());
}

QString QtAudioOut::describe() const
{
    if (!m_driver)
        return QStringLiteral("no audio output");
    return QStringLiteral("%1, %2 Hz mono, %3 ms buffered")
        .arg(m_deviceName)
        .arg(m_driver->sampleRate())
        .arg(bufferMs(), 0, 'f', 1);
}

} // namespace kelvara
