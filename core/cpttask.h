#pragma once
// The continuous performance test (not-X): for 4, 8 or 12 minutes a letter
// every two to three seconds; a press on every letter but X. Each onset is
// scheduled from the run's start (the blanks and windows add up on the
// schedule, not on the timers' actual firing), so a long run does not
// drift; answers are timed from the frame that shows the letter.
#include "core/gamerecord.h"
#include "core/rtkit.h"

namespace kelvara::cpt {

constexpr int kWindowMs = 1000;
constexpr int kShownMs = 250;
constexpr int kMarkMs = 200;
constexpr double kTargetShare = 0.8;
const QString &letters(); // the 24 letters other than I and X

struct Measures {
    int hits = 0, omissions = 0, commissions = 0, targets = 0, nontargets = 0;
    double meanMs = 0, sdMs = 0, cv = 0, decrement = 0;
};
// The measures of closed trials (the per-trial record).
Measures measure(const QList<rt::TrialRow> &trials);
// The least-squares slope of four block means of the hit times against the
// block number (ms a quarter); 0 with fewer than 8 hits.
double vigilanceDecrement(const QList<double> &hitTimes);

class Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets);
    void start(int minutes, std::function<void()> changed, std::function<void()> finished);
    // Ends the run now (STOP) and saves what is closed.
    void stop();
    // Drops the run (leaving): no record.
    void cancel();
    bool press(qint64 atMs);

    int minutes() const { return m_minutes; }
    bool running() const { return m_running; }
    // The letter on screen, or "" (the fixation).
    QString shown() const { return m_visible ? m_letter : QString(); }
    bool isX() const { return m_letter == QLatin1String("X"); }
    QString mark() const { return m_mark; }
    int remainingSeconds() const;
    int closedTrials() const { return int(m_log.size()); }
    const Measures &live() const { return m_live; }
    // The onsets as scheduled and as stamped, ms from the start (for the
    // lateness check).
    const QList<QPair<qint64, qint64>> &onsetTimes() const { return m_onsetTimes; }
    double elapsedSeconds() const { return m_elapsed; }
    GameRecord record() const;
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void schedule();
    void onset();
    void close();
    void end();
    void setMark(const QString &mark);
    void changed();
    int at(qint64 dueMs, TimerHost::Callback cb);
    TimerHost &m_timers;
    MonotonicClock &m_clock;
    RandomSource &m_random;
    rt::OnsetSource *m_onsets;
    std::function<void()> m_changed, m_finished;
    int m_minutes = 4;
    bool m_running = false;
    bool m_open = false, m_answered = false, m_visible = false;
    QString m_letter, m_mark;
    std::optional<double> m_rt;
    qint64 m_startMs = 0;
    qint64 m_dueMs = 0;   // the schedule's time, from the start
    qint64 m_onsetMs = 0; // the stamped onset, on the clock
    double m_elapsed = 0;
    int m_timer = 0, m_hideTimer = 0, m_markTimer = 0, m_tick = 0, m_stamp = 0;
    Measures m_live;
    QList<QPair<qint64, qint64>> m_onsetTimes;
    QList<rt::TrialRow> m_log;
};

} // namespace kelvara::cpt
