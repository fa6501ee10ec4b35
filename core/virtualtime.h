#pragma once
// Virtual time: a clock that moves only when told to, and timers that fire
// as it moves. Tests drive games with it, and the screenshot mode plays a
// whole run at once with it while every stored time stays what a real play
// of the same moves would give.
#include "seams.h"
#include <QDateTime>
#include <map>
#include <memory>

namespace kelvara {

class VirtualTime final : public MonotonicClock, public WallClock, public TimerHost {
public:
    explicit VirtualTime(QDateTime startUtc = QDateTime(QDate(2026, 12, 15), QTime(9, 30), Qt::UTC));
    ~VirtualTime() override;

    qint64 nowMs() const override { return m_now; }
    QDateTime nowUtc() const override { return m_wall.addMSecs(m_now); }

    // Its own timers (group 0), for code that takes the clock as a host.
    int singleShot(int ms, Callback cb) override { return add(0, ms, false, std::move(cb)); }
    int repeat(int ms, Callback cb) override { return add(0, ms, true, std::move(cb)); }
    void cancel(int id) override { m_timers.erase(id); }
    void cancelAll() override { cancelGroup(0); }

    // A timer host of its own on this clock: its cancelAll drops only its
    // own timers, as a game's leaving the screen does.
    std::unique_ptr<TimerHost> makeTimers();

    // Timers pending on this clock, of every host.
    int pending() const { return int(m_timers.size()); }
    // Moves time forward, firing due timers in order of their due time.
    void advance(qint64 ms);
    // Moves time to the next due timer and fires it; false when none is
    // pending.
    bool advanceToNextTimer();

private:
    friend class VirtualTimerHost;
    struct Timer {
        int group;
        qint64 due;
        qint64 interval;
        bool repeating;
        Callback cb;
    };
    int add(int group, int ms, bool repeating, Callback cb);
    void cancelGroup(int group);
    QDateTime m_wall;
    qint64 m_now = 0;
    int m_next = 1;
    int m_nextGroup = 1;
    std::map<int, Timer> m_timers;
};

} // namespace kelvara
