#pragma once
// Symbol–digit coding: a new key pairs nine symbols with the digits 1–9
// each run; one symbol at a time, answered with its digit, as many as the
// time allows. QtCore only.
#include "core/choiceplay.h"
#include <QStringList>

namespace kelvara::sdmt {

// The nine symbols, in the key's fixed order.
const QStringList &symbols();
// A key: the digit of each symbol (a shuffle of 1–9).
QList<int> newKey(RandomSource &random);

class Engine {
public:
    struct Hooks {
        std::function<void()> changed;
        std::function<void(int)> tick; // seconds left, 5 … 1
        std::function<void()> finished;
    };
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random)
        : m_timers(timers), m_play(&timers, clock), m_clock(clock), m_random(random)
    {
    }
    ~Engine() { cancel(); }
    void start(int durationSeconds, Hooks hooks);
    void cancel();
    // A digit for the symbol shown; false while the last mark shows.
    bool answer(int digit, qint64 atMs);

    bool running() const { return m_play.running(); }
    const QList<int> &key() const { return m_key; }
    int symbol() const { return m_symbol; }
    // "right", "wrong", or empty.
    QString mark() const { return m_mark; }
    int hits() const { return m_hits; }
    int errors() const { return m_errors; }
    int remaining() const;
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void onTick();
    void next();
    TimerHost &m_timers;
    ChoicePlay m_play;
    MonotonicClock &m_clock;
    RandomSource &m_random;
    Hooks m_hooks;
    int m_duration = 60;
    qint64 m_startMs = 0;
    int m_tick = -1;
    int m_shown = -1;
    QList<int> m_key;
    int m_symbol = 0;
    QString m_mark;
    int m_hits = 0, m_errors = 0;
    QList<rt::TrialRow> m_log;
};

// round(hits / D × 60).
int ratePerMinute(int hits, int durationSeconds);

} // namespace kelvara::sdmt
