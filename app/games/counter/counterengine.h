#pragma once
// Counter: ten rounds of a grid of digits 1–9 and a target that two of
// them make; any set of cells with that sum solves the round. Going over
// the target is an error and clears the selection 300 ms later. QtCore
// only.
#include "core/choiceplay.h"
#include <QList>

namespace kelvara::counter {

constexpr int kRounds = 10;

struct Round {
    QList<int> values;
    int target = 0;
};

// V × V digits and the sum of two distinct cells.
Round generate(int size, RandomSource &random);

class Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random) : m_play(&timers, clock), m_random(random) {}
    void start(int size, std::function<void()> changed, std::function<void()> finished);
    void cancel() { m_play.cancel(); }
    // A tap on a cell; false when ignored (solved, or clearing after going
    // over).
    bool tap(int cell, qint64 atMs);

    bool running() const { return m_play.running(); }
    const Round &round() const { return m_round; }
    int roundNumber() const { return m_number; }
    const QList<bool> &selected() const { return m_selected; }
    int sum() const { return m_sum; }
    bool solved() const { return m_solved; }
    bool clearing() const { return m_clearing; }
    int hits() const { return m_hits; }
    int errors() const { return m_errors; }
    double elapsedSeconds() const { return m_play.elapsedSeconds(); }
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void next();
    ChoicePlay m_play;
    RandomSource &m_random;
    int m_size = 3;
    Round m_round;
    int m_number = 0;
    QList<bool> m_selected;
    int m_sum = 0;
    bool m_solved = false, m_clearing = false;
    int m_hits = 0, m_errors = 0, m_roundErrors = 0;
    QList<rt::TrialRow> m_log;
};

} // namespace kelvara::counter
