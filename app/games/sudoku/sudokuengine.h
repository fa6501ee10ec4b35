#pragma once
// Sudoku on a 6 × 6 board (blocks of 2 × 3) or a 9 × 9 board (3 × 3), the
// diagonals optionally constraints too: the level ladder and free play,
// generation, and a play with three lives, hints and backtracks. QtCore
// only.
#include "core/choiceplay.h"
#include <QList>
#include <QString>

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

struct Puzzle {
    Grid solution, given;
};
// The solution with `blanks` of its shuffled cells emptied.
Puzzle makePuzzle(const BoardSetup &setup, RandomSource &random);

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

} // namespace kelvara::sudoku
