#pragma once
// The Tower of London: three balls on three pegs that hold 3, 2 and 1 are
// rearranged from a start arrangement into a goal, in as few moves as
// possible. A play is a series of generated problems whose shortest
// solution fits the difficulty.
#include "core/choiceplay.h"
#include "core/gamerecord.h"
#include "core/pegpuzzle.h"
#include "core/rtkit.h"
#include "core/seams.h"
#include <functional>

namespace kelvara::london {

// The balls, by index: R, G, B.
inline constexpr char kBalls[] = "RGB";
inline constexpr int kCapacity[3] = {3, 2, 1};
inline constexpr int kFeedbackMs = 600;
inline constexpr int kMaxSearchDepth = 12;
inline constexpr int kDefaultTrials = 5;

// A ball may go onto a peg that still has room.
bool legal(const pegs::Pegs &pegs, int from, int to);
// The pegs' letters bottom first, joined by "|" ("RGB||" for the start).
QString arrangementKey(const pegs::Pegs &pegs);
// All balls on the left peg, R at the bottom.
pegs::Pegs startArrangement();
// The fewest moves between two arrangements (searched 12 levels deep).
int minMoves(const pegs::Pegs &start, const pegs::Pegs &goal);
// The shortest solution a difficulty aims at: 3, 5 or 7.
int targetMoves(const QString &difficulty);

struct Problem {
    pegs::Pegs start;
    pegs::Pegs goal;
    int minMoves = 0;
};
// A problem of the difficulty: random moves from the start until a goal at
// the target distance (give or take one) turns up, within 50 attempts.
Problem generate(const QString &difficulty, RandomSource &random);

struct Settings {
    QString difficulty = QStringLiteral("medium");
    int trials = kDefaultTrials;
};

class Engine {
public:
    using Tap = pegs::Tap;
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random);

    void start(const Settings &settings, std::function<void()> changed, std::function<void()> finished);
    void cancel() { m_play.cancel(); }
    Tap tap(int peg, qint64 atMs);

    const Settings &settings() const { return m_settings; }
    const Problem &problem() const { return m_problem; }
    const pegs::Pegs &pegs() const { return m_pegs; }
    int selected() const { return m_selected; }
    int problemNumber() const { return m_number; }
    int moves() const { return m_moves; }
    int solved() const { return m_solved; }
    int extraMoves() const { return m_extra; }
    int errors() const { return m_errors; }
    // Set for a moment after a solve; taps wait for it to clear.
    bool feedback() const { return m_feedback; }
    bool running() const { return m_play.running(); }
    double elapsedSeconds() const { return m_play.elapsedSeconds(); }
    double score() const;
    GameRecord record() const;
    // Every attempted move: the problem, the pegs (1-based), the ball, moved,
    // refused or solving, and the time since the previous move.
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void newProblem();
    void afterFeedback();
    ChoicePlay m_play;
    RandomSource &m_random;
    Settings m_settings;
    Problem m_problem;
    pegs::Pegs m_pegs;
    int m_selected = -1;
    int m_number = 0;
    int m_moves = 0;
    int m_solved = 0;
    int m_extra = 0;
    int m_errors = 0;
    bool m_feedback = false;
    QList<rt::TrialRow> m_log;
};

} // namespace kelvara::london
