// The audio output's feeding: on its own thread, idle (no ticks, sink
// suspended) once a sound has played out, woken by the next sound, and
// stopped cleanly. A fake sink drains its buffer in real time.
#include "core/sound/outputdriver.h"
#include <QElapsedTimer>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <cstring>
#include <gtest/gtest.h>

using namespace kelvara::sound;

namespace {
constexpr int kRate = 8000;
constexpr qint64 kBufferBytes = kRate * 2 * 15 / 1000; // 15 ms of mono 16-bit

// What the sink saw, kept beyond the sink's life.
struct SinkLog {
    mutable QMutex mutex;
    QVector<qint16> written;
    QList<qsizetype> resumedAt; // frames written before each resume
    int suspends = 0;
    QSet<Qt::HANDLE> threads; // every thread that made, used or destroyed the sink
    bool destroyed = false;

    template <typename F> auto read(F f) const
    {
        QMutexLocker l(&mutex);
        return f(*this);
    }
};

class FakeSink final : public PcmSink {
public:
    explicit FakeSink(std::shared_ptr<SinkLog> log) : m_log(std::move(log))
    {
        note();
        m_clock.start();
    }
    ~FakeSink() override
    {
        QMutexLocker l(&m_log->mutex);
        m_log->threads.insert(QThread::currentThreadId());
        m_log->destroyed = true;
    }
    int sampleRate() const override { return kRate; }
    qint64 bufferBytes() const override { return kBufferBytes; }
    qint64 bytesFree() const override
    {
        note();
        drain();
        return kBufferBytes - qint64(std::ceil(m_level));
    }
    qint64 write(const char *data, qint64 bytes) override
    {
        note();
        drain();
        const qint64 n = std::min(bytes, kBufferBytes - qint64(std::ceil(m_level))) / 2 * 2;
        QMutexLocker l(&m_log->mutex);
        const qsizetype at = m_log->written.size();
        m_log->written.resize(at + n / 2);
        std::memcpy(m_log->written.data() + at, data, size_t(n));
        m_level += double(n);
        return n;
    }
    void suspend() override
    {
        note();
        drain();
        m_suspended = true;
        QMutexLocker l(&m_log->mutex);
        ++m_log->suspends;
    }
    void resume() override
    {
        note();
        drain();
        m_suspended = false;
        QMutexLocker l(&m_log->mutex);
        m_log->resumedAt.append(m_log->written.size());
    }

private:
    void note() const
    {
        QMutexLocker l(&m_log->mutex);
        m_log->threads.insert(QThread::currentThreadId());
    }
    // The device plays what is buffered at the real rate, unless suspended.
    void drain() const
    {
        const qint64 now = m_clock.nsecsElapsed();
        if (!m_suspended)
            m_level = std::max(0.0, m_level - double(now - m_last) * kRate * 2 / 1e9);
        m_last = now;
    }
    std::shared_ptr<SinkLog> m_log;
    QElapsedTimer m_clock;
    mutable qint64 m_last = 0;
    mutable double m_level = 0;
    bool m_suspended = false;
};

OutputDriver::SinkFactory fakeSink(const std::shared_ptr<SinkLog> &log)
{
    return [log] { return std::make_unique<FakeSink>(log); };
}

// Polls until `done` holds; generous, for a loaded machine.
template <typename F> bool waitFor(F done)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > 10000)
            return false;
        QThread::msleep(2);
    }
    return true;
}

qsizetype nonZero(const SinkLog &log)
{
    return std::count_if(log.written.begin(), log.written.end(), [](qint16 v) { return v != 0; });
}
} // namespace

TEST(SoundMixer, SleepsOnlyWhenSilentAndTheNextSoundWakesItOnce)
{
    Mixer m(kRate);
    int wakes = 0;
    m.setWakeHandler([&] { ++wakes; });
    m.add(QVector<float>(10, 0.5f));
    EXPECT_EQ(wakes, 0); // awake: adding needs no wake
    EXPECT_FALSE(m.sleepIfSilent());
    float block[16];
    EXPECT_TRUE(m.mix(block, 16));
    EXPECT_FALSE(m.mix(block, 16)); // the voice ended in the block before
    EXPECT_TRUE(m.sleepIfSilent());
    EXPECT_TRUE(m.asleep());
    m.add(QVector<float>(10, 0.5f), 100, Mixer::Music);
    EXPECT_EQ(wakes, 1);
    EXPECT_FALSE(m.asleep());
    m.add(QVector<float>(10, 0.5f));
    EXPECT_EQ(wakes, 1);
    EXPECT_FALSE(m.sleepIfSilent()); // a delayed voice still counts
}

TEST(SoundOutput, StopsTickingOnceASoundHasPlayedOutAndTicksOnItsOwnThread)
{
    auto log = std::make_shared<SinkLog>();
    OutputDriver driver(fakeSink(log));
    ASSERT_TRUE(driver.start());
    ASSERT_NE(driver.mixer(), nullptr);
    driver.mixer()->add(QVector<float>(kRate / 20, 0.25f)); // 50 ms
    ASSERT_TRUE(waitFor([&] { return driver.idle() && log->read(nonZero) == kRate / 20; }));
    EXPECT_GE(log->read([](const SinkLog &l) { return l.suspends; }), 1);
    const qint64 ticks = driver.ticks();
    EXPECT_GT(ticks, 0);
    QThread::msleep(150);
    EXPECT_EQ(driver.ticks(), ticks);
    const QSet<Qt::HANDLE> threads = log->read([](const SinkLog &l) { return l.threads; });
    EXPECT_EQ(threads.size(), 1);
    EXPECT_FALSE(threads.contains(QThread::currentThreadId()));
}

TEST(SoundOutput, ASoundAddedWhileIdleWakesItAndReachesTheSinkInOrder)
{
    auto log = std::make_shared<SinkLog>();
    OutputDriver driver(fakeSink(log));
    ASSERT_TRUE(driver.start());
    // Nothing plays: after the first buffer of silence the output sleeps.
    ASSERT_TRUE(waitFor([&] { return driver.idle(); }));
    EXPECT_TRUE(driver.mixer()->asleep());
    EXPECT_TRUE(log->read([](const SinkLog &l) { return l.resumedAt.isEmpty(); }));

    QVector<float> ramp(300);
    for (int k = 0; k < ramp.size(); ++k)
        ramp[k] = float(k + 1) / 32767.0f;
    driver.mixer()->add(ramp);
    ASSERT_TRUE(
        waitFor([&] { return driver.idle() && log->read([](const SinkLog &l) { return l.resumedAt.size() == 1; }); }));
    log->read([&](const SinkLog &l) {
        const qsizetype at = l.resumedAt[0];
        EXPECT_TRUE(std::all_of(l.written.begin(), l.written.begin() + at, [](qint16 v) { return v == 0; }));
        ASSERT_GE(l.written.size(), at + ramp.size());
        for (int k = 0; k < ramp.size(); ++k)
            ASSERT_EQ(l.written[at + k], k + 1) << "frame " << k;
        // A whole buffer of silence follows before it sleeps again.
        const qsizetype tail = l.written.size() - at - ramp.size();
        EXPECT_GE(tail, kBufferBytes / 2);
        EXPECT_TRUE(std::all_of(l.written.end() - tail, l.written.end(), [](qint16 v) { return v == 0; }));
    });
    EXPECT_EQ(log->read([](const SinkLog &l) { return l.suspends; }), 2);
}

TEST(SoundOutput, DestroyedWhilePlayingStopsAndJoinsItsThread)
{
    auto log = std::make_shared<SinkLog>();
    {
        OutputDriver driver(fakeSink(log));
        ASSERT_TRUE(driver.start());
        driver.mixer()->add(QVector<float>(kRate * 10, 0.1f)); // ten seconds
        ASSERT_TRUE(waitFor([&] { return log->read(nonZero) > kRate / 50; }));
        EXPECT_FALSE(driver.idle());
    }
    // The sink was destroyed on the output thread before the driver's
    // destructor returned.
    log->read([](const SinkLog &l) {
        EXPECT_TRUE(l.destroyed);
        EXPECT_EQ(l.threads.size(), 1);
        EXPECT_FALSE(l.threads.contains(QThread::currentThreadId()));
    });
}

TEST(SoundOutput, NoSinkMeansNoMixer)
{
    OutputDriver driver([] { return std::unique_ptr<PcmSink>(); });
    EXPECT_FALSE(driver.start());
    EXPECT_EQ(driver.mixer(), nullptr);
    EXPECT_FALSE(driver.start());
}
