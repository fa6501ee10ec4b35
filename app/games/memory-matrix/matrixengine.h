#pragma once
// Memory matrix: cells of an n × n grid light up, all at once or one after
// another, and the player taps the same cells (in order, in the sequential
// mode); ten rounds of a growing number of cells. QtCore only.
#include "core/choiceplay.h"
#include <QList>

namespace kelvara::matrix {

constexpr int kRounds = 10;
constexpr int kMinSize = 3;
constexpr int kMaxSize = 6;
constexpr int kFeedbackMs = 900;
constexpr int kSequenceGapMs = 200;
// From the last cell's end to the input, in the sequential mode.
constexpr int kInputDelayMs = 300;

enum class Mode { Static, Sequential };
enum class Stage { Idle, Showing, Input, Feedback, Done };
// What a cell shows: nothing, lit as a target to remember, a right or a
// wrong tap, or a target left untapped (in the feedback).
enum class Look { Blank, Lit, Right, Wrong, Missed };

// min(n² − 1, 3 + ⌊(r − 1) / 3⌋) cells in round r.
int targetCount(int n, int round);
// How long the static pattern shows: max(900, 1500 − 80 r) ms.
int staticShowMs(int round);
// How long each cell of a sequence is lit: max(400, 700 − 30 r) ms.
int sequenceOnMs(int round);
// k distinct cells of n², drawn one by one as ⌊n² U⌋, a repeat drawn again;
// their draw order is the sequence.
QList<int> drawTargets(int n, int k, RandomSource &random);

class Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random) : m_play(&timers, clock), m_random(random) {}
    void start(int n, Mode mode, std::function<void()> changed, std::function<void()> finished);
    void cancel() { m_play.cancel(); }
    // A tap at `atMs`; false when it is not taken (not the input stage, a
    // cell tapped already this round, or off the grid).
    bool tap(int cell, qint64 atMs);

    bool running() const { return m_play.running(); }
    int size() const { return m_n; }
    Mode mode() const { return m_mode; }
    Stage stage() const { return m_stage; }
    int round() const { return m_round; }
    int hits() const { return m_hits; }
    int errors() const { return m_errors; }
    int score() const { return m_score; }
    // Whether the round in feedback ended at a wrong tap.
    bool missed() const { return m_missed; }
    const QList<int> &targets() const { return m_targets; }
    const QList<int> &tapped() const { return m_tapped; }
    Look look(int cell) const;
    double elapsedSeconds() const { return m_play.elapsedSeconds(); }
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void beginRound();
    void showNext(int i);
    void beginInput();
    void endRound(bool missed);
    ChoicePlay m_play;
    RandomSource &m_random;
    int m_n = 3;
    Mode m_mode = Mode::Static;
    Stage m_stage = Stage::Idle;
    int m_round = 0;
    int m_hits = 0, m_errors = 0, m_score = 0;
    bool m_missed = false;
    int m_lit = -1; // the cell lit in a sequence, or −1
    QList<int> m_targets, m_tapped;
    QList<bool> m_tapRight; // per tap of the round
    QList<rt::TrialRow> m_log;
};

} // namespace kelvara::matrix
