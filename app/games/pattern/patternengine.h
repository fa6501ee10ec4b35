#pragma once
// Number patterns: four numbers that follow a hidden rule and four options
// for the next one. QtCore only.
#include "core/choiceplay.h"
#include <QList>
#include <QString>

namespace kelvara::pattern {

enum class Rule { Add, Subtract, Double, Triple, Square, Arith2, Fib, Alternating };
QString ruleId(Rule r);

// easy: add, subtract, double; medium: + square, arith2; hard: add, double,
// square, arith2, fib, alternating, triple. An unknown id reads as easy.
QList<Rule> pool(const QString &difficulty);
bool isDifficulty(const QString &difficulty);

struct Problem {
    Rule rule = Rule::Add;
    QList<int> items;
    int answer = 0;
    QList<int> options;
};

// The rule's items and answer, from its draws.
Problem make(Rule rule, RandomSource &random);
// Four distinct values with the answer, the others answer ± (max(1,
// round(0.15 |answer|)) + 1…5), never −1000 or below; shuffled.
QList<int> options(int answer, RandomSource &random);
Problem generate(const QString &difficulty, RandomSource &random);

constexpr int kFeedbackMs = 700;

class Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random) : m_play(&timers, clock), m_random(random) {}
    void start(const QString &difficulty, int trials, std::function<void()> changed, std::function<void()> finished);
    void cancel() { m_play.cancel(); }
    // Option i at `atMs`; false during the feedback.
    bool answer(int option, qint64 atMs);

    bool running() const { return m_play.running(); }
    int trial() const { return m_trial; }
    int trials() const { return m_trials; }
    const Problem &problem() const { return m_problem; }
    // −1 without feedback, else the option answered.
    int feedbackOption() const { return m_feedback; }
    bool feedbackRight() const { return m_feedbackRight; }
    int hits() const { return m_hits; }
    int errors() const { return m_errors; }
    double elapsedSeconds() const { return m_play.elapsedSeconds(); }
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void next();
    ChoicePlay m_play;
    RandomSource &m_random;
    QString m_difficulty;
    int m_trials = 10, m_trial = 0;
    Problem m_problem;
    int m_feedback = -1;
    bool m_feedbackRight = false;
    int m_hits = 0, m_errors = 0;
    QList<rt::TrialRow> m_log;
};

} // namespace kelvara::pattern
