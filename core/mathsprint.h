#pragma once
// Math sprint: typed answers to arithmetic problems against the clock. A
// streak of right answers raises the bonus; every five right answers the
// problems grow (up to the fifth step). QtCore only.
#include "choiceplay.h"
#include "seams.h"
#include <QString>

namespace kelvara::sprint {

struct Problem {
    int a = 0, b = 0;
    QChar op; // '+', '-' or '*'
    int answer = 0;
};

// A problem of a difficulty at a level (the level counts above 5 as 5).
// Easy draws + and -, the others also *; a difference is never negative.
Problem generate(const QString &difficulty, int level, RandomSource &random);
// Points for the streak-th right answer in a row: 10 + min(2 streak, 30).
int pointsFor(int streak);

class Engine {
public:
    struct Hooks {
        std::function<void()> changed;
        std::function<void(int)> tick; // seconds left, at 5 … 1
        std::function<void()> finished;
    };
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random)
        : m_timers(timers), m_play(&timers, clock), m_clock(clock), m_random(random)
    {
    }
    ~Engine() { cancel(); }

    void start(const QString &difficulty, int durationSeconds, Hooks hooks);
    void cancel();
    // Judges a typed answer; false when nothing was judged (empty input, no
    // problem shown, or the last answer's mark still showing).
    bool submit(const QString &typed, qint64 atMs);

    bool running() const { return m_play.running(); }
    const Problem &problem() const { return m_problem; }
    bool showing() const { return m_showing; }
    // "correct", "wrong", or empty.
    QString mark() const { return m_mark; }
    int correct() const { return m_correct; }
    int errors() const { return m_errors; }
    int streak() const { return m_streak; }
    int bestStreak() const { return m_best; }
    int score() const { return m_score; }
    int level() const { return m_correct / 5; }
    double remaining() const;
    int duration() const { return m_duration; }
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void next();
    void refresh();
    TimerHost &m_timers;
    ChoicePlay m_play;
    MonotonicClock &m_clock;
    RandomSource &m_random;
    Hooks m_hooks;
    QString m_difficulty;
    int m_duration = 60;
    qint64 m_startMs = 0;
    int m_tick = -1;
    int m_lastCeil = -1;
    Problem m_problem;
    bool m_showing = false;
    QString m_mark;
    int m_correct = 0, m_errors = 0, m_streak = 0, m_best = 0, m_score = 0;
    QList<rt::TrialRow> m_log;
};

} // namespace kelvara::sprint
