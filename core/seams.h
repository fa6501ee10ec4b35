#pragma once
#include <QRandomGenerator>
// Small interfaces through which the logic reaches time, randomness and
// timers. Production binds them to Qt; tests bind them to virtual time and a
// scripted random source.
#include <QDateTime>
#include <QElapsedTimer>
#include <functional>

namespace kelvara {

// Monotonic milliseconds for response times and durations.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual qint64 nowMs() const = 0;
};

// Wall clock for timestamps and local calendar dates.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual QDateTime nowUtc() const = 0;
    virtual QDateTime nowLocal() const { return nowUtc().toLocalTime(); }
};

// The local time on `wall`, or the system's when there is no clock.
inline QDateTime localNow(const WallClock *wall) { return wall ? wall->nowLocal() : QDateTime::currentDateTime(); }

// A source of U, uniform in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    // A uniform draw from n items: floor(n * U).
    int index(int n) { return n <= 0 ? 0 : std::min(n - 1, int(double(n) * next())); }
    // A uniform shuffle in place (Fisher–Yates from the end: the item at i
    // swaps with the one at floor((i + 1) U)).
    template <class List> void shuffle(List &items)
    {
        for (qsizetype i = items.size() - 1; i >= 1; --i)
            items.swapItemsAt(i, index(int(i + 1)));
    }
};

// One-shot and repeating timers owned by one game; cancelAll() drops every
// pending timer (leaving the screen calls it).
class TimerHost {
public:
    using Callback = std::function<void()>;
    virtual ~TimerHost() = default;
    virtual int singleShot(int ms, Callback cb) = 0;
    virtual int repeat(int ms, Callback cb) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
};

class SystemClock final : public MonotonicClock, public WallClock {
public:
    SystemClock() { m_timer.start(); }
    qint64 nowMs() const override { return m_timer.elapsed(); }
    QDateTime nowUtc() const override { return QDateTime::currentDateTimeUtc().addMSecs(m_wallShiftMs); }
    QDateTime nowLocal() const override
    {
        return m_wallShiftMs == 0 ? QDateTime::currentDateTime() : nowUtc().toLocalTime();
    }
    // The wall clock reads `utc` now and runs on from there (screenshots
    // and tests of a given day and hour); the monotonic clock is untouched.
    void setWallTime(const QDateTime &utc) { m_wallShiftMs = QDateTime::currentDateTimeUtc().msecsTo(utc); }

private:
    QElapsedTimer m_timer;
    qint64 m_wallShiftMs = 0;
};

class SystemRandom final : public RandomSource {
public:
    double next() override;
    // From now on a repeatable sequence (tests comparing two plays).
    void seed(quint32 seed)
    {
        m_seeded = true;
        m_generator.seed(seed);
    }

private:
    bool m_seeded = false;
    QRandomGenerator m_generator;
};

} // namespace kelvara
