#pragma once
// Sudoku on a 6 × 6 board (blocks of 2 × 3) or a 9 × 9 board (3 × 3), the
// diagonals optionally constraints too: the level ladder and free play,
// generation, and a play with three lives, hints and backtracks. QtCore
// only.
#include "core/choiceplay.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kelvara::sudoku {

struct Geometry {
    int n = 6;
    int blockRows = 2, blockCols = 3;
};
Geometry geometry(int size);

// What a board is played with.
struct BoardSetup {
    int size = 6;
    int blanks = 11;
    bool diagonal = false;
    int hints = 3;
    int base = 1650;
    QString difficulty = QStringLiteral("easy");
};
// The level ladder: size 6 to level 4; blanks min(24, 8 + 3L) or
// min(58, 34 + 3(L − 5)); diagonals from 9; hints 3 / 2 / 1; base
// 1500 + 150 L; easy to 4, medium to 9, hard from 10.
BoardSetup levelSetup(int level);
// Free play: blanks 12/18/24 (6 × 6) or 36/46/54 (9 × 9), 3 hints, base
// 2000. An unknown difficulty reads as medium.
BoardSetup freeSetup(int size, const QString &difficulty);
bool isDifficulty(const QString &difficulty);

using Grid = QList<int>; // row by row, 0 = empty

// Whether v may stand at (r, c) of `grid`.
bool canPlace(const Grid &grid, const Geometry &g, bool diagonal, int r, int c, int v);
// A complete board by depth-first filling, the digits of each cell tried
// in a fresh shuffled order.
Grid fill(const Geometry &g, bool diagonal, RandomSource &random);

// How many ways `grid` can be completed, counting no further than `limit`.
int countSolutions(const Grid &grid, const Geometry &g, bool diagonal, int limit = 2);

struct Puzzle {
    Grid solution, given;
};
// A board with one solution only: cells of a complete board are emptied in
// shuffled order, each only while the board keeps its one solution, until
// `blanks` are empty. Where a board runs out of cells to empty first,
// fresh boards are tried (a few), and the one with the most blanks is
// kept; `given.count(0)` tells how many it has.
Puzzle makePuzzle(const BoardSetup &setup, RandomSource &random);
// How many boards makePuzzle tries at most.
constexpr int kPuzzleAttempts = 12;

constexpr int kLives = 3;

class Engine {
public:
    enum class Entry { Ignored, Placed, Wrong, Erased };

    Engine(TimerHost &timers, MonotonicClock &clock) : m_play(&timers, clock) {}
    void start(const BoardSetup &setup, Puzzle puzzle, std::function<void()> changed, std::function<void()> solved,
               std::function<void()> lost);
    void cancel() { m_play.cancel(); }

    // Selects a cell that is not given; false otherwise.
    bool select(int cell);
    // Writes v (0 erases) into the selected cell.
    Entry enter(int v, qint64 atMs);
    // Writes the solution into the selected cell when it differs and a hint
    // is left; false otherwise.
    bool hint(qint64 atMs);

    bool running() const { return m_play.running(); }
    const BoardSetup &setup() const { return m_setup; }
    const Geometry &geometry() const { return m_geometry; }
    const Grid &grid() const { return m_grid; }
    const Grid &solution() const { return m_puzzle.solution; }
    bool given(int cell) const { return m_puzzle.given.value(cell) != 0; }
    bool wrong(int cell) const { return m_grid.value(cell) != 0 && m_grid[cell] != m_puzzle.solution[cell]; }
    int selected() const { return m_selected; }
    int mistakes() const { return m_mistakes; }
    int hintsUsed() const { return m_hints; }
    int backtracks() const { return m_backtracks; }
    bool over() const { return m_over; }
    double elapsedSeconds() const { return m_play.elapsedSeconds(); }
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void write(int cell, int v, const QString &how, qint64 atMs);
    void checkSolved();
    ChoicePlay m_play;
    std::function<void()> m_lost;
    BoardSetup m_setup;
    Geometry m_geometry;
    Puzzle m_puzzle;
    Grid m_grid;
    int m_selected = -1;
    int m_mistakes = 0, m_hints = 0, m_backtracks = 0;
    bool m_over = false;
    QList<rt::TrialRow> m_log;
};

// max(0, round(base − 50 mistakes − 2 elapsed − 50 hints)).
int score(int base, int mistakes, double elapsedSeconds, int hints);

// The stored next level: a whole number from 1 up, anything else (none,
// text, a fraction, 0 or less) level 1. Levels past kMaxLevel read as it.
int readLevel(const std::optional<QString> &stored);
constexpr int kMaxLevel = 999999;

// The drawn digits' styles in their order on screen, the default style of
// a profile, and a style's nine pictures (an unknown style: candy).
const QStringList &digitStyles();
QString defaultStyleForProfile(const QString &profileId);
QStringList digitsForStyle(const QString &style);
QStringList digitsForProfile(const QString &profileId);

} // namespace kelvara::sudoku
