#pragma once
// The Tower of Hanoi: a tower of discs moves from the left peg to the right
// one, a disc at a time, never onto a smaller disc. Moves are made by
// choosing a source peg and then a target peg; one puzzle per play.
#include "core/choiceplay.h"
#include "core/gamerecord.h"
#include "core/pegpuzzle.h"
#include "core/rtkit.h"
#include "core/seams.h"

namespace kelvara::hanoi {

inline constexpr int kMinDiscs = 3;
inline constexpr int kMaxDiscs = 6;
inline constexpr int kDefaultDiscs = 4;

// 2^n - 1, the fewest moves for n discs.
int optimalMoves(int discs);
// A disc may go onto an empty peg or a larger disc.
bool legal(const pegs::Pegs &pegs, int from, int to);
// The fewest moves from an arrangement to the finished tower on the right.
pegs::Search solve(const pegs::Pegs &from, int discs);

class Engine {
public:
    using Tap = pegs::Tap;
    explicit Engine(MonotonicClock &clock) : m_play(nullptr, clock) {}

    void start(int discs);
    // A tap on a peg (0 to 2) at `atMs` on the clock.
    Tap tap(int peg, qint64 atMs);

    int discs() const { return m_discs; }
    const pegs::Pegs &pegs() const { return m_pegs; }
    // The selected peg, -1 when none.
    int selected() const { return m_selected; }
    int moves() const { return m_moves; }
    int errors() const { return m_errors; }
    bool running() const { return m_play.running(); }
    bool solved() const { return m_solved; }
    double elapsedSeconds() const { return m_play.elapsedSeconds(); }
    // The puzzle's score: fewer moves and less time score more.
    double score() const;
    GameRecord record() const;
    // Every attempted move: the pegs (1-based), the disc, legal or refused,
    // and the time since the previous move.
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    ChoicePlay m_play;
    int m_discs = kDefaultDiscs;
    pegs::Pegs m_pegs;
    int m_selected = -1;
    int m_moves = 0;
    int m_errors = 0;
    bool m_solved = false;
    QList<rt::TrialRow> m_log;
};

} // namespace kelvara::hanoi
