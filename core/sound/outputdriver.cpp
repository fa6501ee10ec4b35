/*
 * Runs an output thread that moves sound from a mixer it owns to a sink, converting float samples
 * to 16-bit. start() launches run(), which builds the sink, mixer and timer there and then
 * releases a semaphore. From then on tick() fills the free space, goIdle() stops the feeding after
 * enough silence, and the mixer's wake handler posts wakeUp(). The destructor posts an exit and
 * joins.
 */
#include "outputdriver.h"
#include <QEventLoop>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace kelvara::sound {

OutputDriver::OutputDriver(SinkFactory factory) : m_factory(std::move(factory)) {}

OutputDriver::~OutputDriver()
{
    if (m_mixer)
        m_mixer->setWakeHandler({});
    if (!m_thread)
        return;
    {
        // The exit is queued and the context cleared under one lock, so a later post() finds null
        // and does nothing instead of reaching an object that run() has destroyed.
        QMutexLocker l(&m_postMutex);
        if (m_context)
            QMetaObject::invokeMethod(
                m_context, [] { QThread::currentThread()->exit(); }, Qt::QueuedConnection);
        m_context = nullptr;
    }
    m_thread->wait();
}

bool OutputDriver::start()
{
    if (m_thread)
        return m_mixer != nullptr;
    m_thread.reset(QThread::create([this] { run(); }));
    m_thread->setObjectName(QStringLiteral("kelvara-audio"));
    m_thread->start(QThread::HighPriority);
    // run() releases this once on either path, so the mixer pointer is settled before it is read
    // here.
    m_started.acquire();
    if (!m_mixer) {
        m_thread->wait();
        return false;
    }
    return true;
}

void OutputDriver::run()
{
    std::unique_ptr<PcmSink> sink = m_factory ? m_factory() : nullptr;
    if (!sink) {
        m_started.release();
        return;
    }
    m_rate = sink->sampleRate();
    m_bufferBytes = sink->bufferBytes();
    m_mixer = std::make_unique<Mixer>(m_rate);
    m_mixer->setWakeHandler([this] { post([this] { wakeUp(); }); });

    QEventLoop loop;
    QObject context;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(kTickMs);
    QObject::connect(&timer, &QTimer::timeout, &context, [this] { tick(); });
    m_sink = sink.get();
    m_timer = &timer;
    {
        QMutexLocker l(&m_postMutex);
        m_context = &context;
    }
    // The first tick comes after the sound that opened the output has been
    // added, so that no silence is queued ahead of it.
    timer.start();
    m_started.release();

    loop.exec();

    timer.stop();
    m_timer = nullptr;
    m_sink = nullptr;
    sink.reset(); // the sink is destroyed on the thread that made it
}

void OutputDriver::post(std::function<void()> fn)
{
    QMutexLocker l(&m_postMutex);
    if (m_context)
        QMetaObject::invokeMethod(m_context, std::move(fn), Qt::QueuedConnection);
}

void OutputDriver::tick()
{
    m_ticks.fetch_add(1);
    const qint64 frames = m_sink->bytesFree() / qint64(sizeof(qint16));
    if (frames > 0) {
        m_mix.resize(size_t(frames));
        m_pcm.resize(size_t(frames));
        const bool sounding = m_mixer->mix(m_mix.data(), frames);
        for (qint64 i = 0; i < frames; ++i)
            m_pcm[size_t(i)] = qint16(std::lround(std::clamp(m_mix[size_t(i)], -1.0f, 1.0f) * 32767.0f));
        const qint64 written =
            m_sink->write(reinterpret_cast<const char *>(m_pcm.data()), frames * qint64(sizeof(qint16)));
        // With a 1920-byte buffer and 480 silent bytes a tick, the fourth silent tick reaches the
        // limit.
        m_silentBytes = sounding ? 0 : m_silentBytes + std::max<qint64>(0, written);
    }
    // A whole buffer of silence behind the last voice: it has played out.
    if (m_silentBytes >= m_bufferBytes && m_mixer->sleepIfSilent())
        goIdle();
}

// An add() that lands just after sleepIfSilent() succeeded has its wakeUp() queued behind the
// running tick, so it finds the idle state already set.
void OutputDriver::goIdle()
{
    m_timer->stop();
    m_sink->suspend();
    m_idle = true;
}

void OutputDriver::wakeUp()
{
    if (!m_idle || !m_sink)
        return;
    m_idle = false;
    m_silentBytes = 0;
    m_sink->resume();
    // Feeds at once instead of after an interval. This tick may itself go idle and stop the timer,
    // hence the check.
    tick();
    if (!m_idle)
        m_timer->start();
}

} // namespace kelvara::sound
