#pragma once
// Number bonds: a target and a pool of numbered chips; two or more chips
// that add up to it solve the round. A wrong check keeps the puzzle; a
// check with fewer than two chips keeps the selection too. QtCore only.
#include "core/choiceplay.h"
#include <QList>

namespace kelvara::bonds {

struct Puzzle {
    int target = 0;
    QList<int> chips;
};

struct Params {
    int pool, maxValue, sizeBase, sizeSpread;
};
// The generation of a difficulty (any text but easy and medium: hard).
Params paramsFor(const QString &difficulty);
Puzzle generate(const Params &p, RandomSource &random);

class Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random) : m_play(&timers, clock), m_random(random) {}
    void start(const QString &difficulty, int rounds, std::function<void()> changed, std::function<void()> finished);
    void cancel() { m_play.cancel(); }
    bool toggle(int chip);
    bool clear();
    bool check(qint64 atMs);

    bool running() const { return m_play.running(); }
    const Puzzle &puzzle() const { return m_puzzle; }
    const QList<int> &selection() const { return m_selection; }
    int selectedSum() const;
    // "right", "wrong", or empty.
    QString mark() const { return m_mark; }
    int round() const { return m_round; }
    int rounds() const { return m_rounds; }
    int hits() const { return m_hits; }
    int errors() const { return m_errors; }
    double elapsedSeconds() const { return m_play.elapsedSeconds(); }
    // max(0, 100 hits − 25 errors − floor(elapsed)).
    int score() const;
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void newPuzzle();
    ChoicePlay m_play;
    RandomSource &m_random;
    Params m_params{};
    Puzzle m_puzzle;
    QList<int> m_selection;
    QString m_mark;
    int m_round = 0, m_rounds = 8, m_hits = 0, m_errors = 0;
    QList<rt::TrialRow> m_log;
};

} // namespace kelvara::bonds
