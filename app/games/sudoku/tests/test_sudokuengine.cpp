// Sudoku: the level ladder and free play, the placement test, generated
// boards on both sizes with and without diagonals, and a play with its
// lives, hints, backtracks and score.
#include "../sudokuengine.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::sudoku;

TEST(SudokuSetup, LevelsAndFreePlay)
{
    struct Row {
        int level, size, blanks;
        bool diagonal;
        int hints, base;
        const char *difficulty;
    };
    for (const Row &r : QList<Row>{{1, 6, 11, false, 3, 1650, "easy"},
                                   {4, 6, 20, false, 3, 2100, "easy"},
                                   {5, 9, 34, false, 2, 2250, "medium"},
                                   {8, 9, 43, false, 2, 2700, "medium"},
                                   {9, 9, 46, true, 1, 2850, "medium"},
                                   {10, 9, 49, true, 1, 3000, "hard"},
                                   {13, 9, 58, true, 1, 3450, "hard"},
                                   {40, 9, 58, true, 1, 7500, "hard"}}) {
        const BoardSetup s = levelSetup(r.level);
        EXPECT_EQ(s.size, r.size) << r.level;
        EXPECT_EQ(s.blanks, r.blanks) << r.level;
        EXPECT_EQ(s.diagonal, r.diagonal) << r.level;
        EXPECT_EQ(s.hints, r.hints) << r.level;
        EXPECT_EQ(s.base, r.base) << r.level;
        EXPECT_EQ(s.difficulty, r.difficulty) << r.level;
    }
    EXPECT_EQ(freeSetup(9, "hard").blanks, 54);
    EXPECT_EQ(freeSetup(6, "easy").blanks, 12);
    EXPECT_EQ(freeSetup(6, "nonsense").blanks, 18); // medium
    EXPECT_EQ(freeSetup(9, "medium").base, 2000);
}

TEST(SudokuBoards, CompleteAndValidOnEverySize)
{
    test::SeededRandom random(11);
    for (const auto &[size, diagonal] : QList<QPair<int, bool>>{{6, false}, {9, false}, {9, true}}) {
        const Geometry g = geometry(size);
        for (int run = 0; run < 5; ++run) {
            const Grid grid = fill(g, diagonal, random);
            ASSERT_EQ(grid.size(), size * size);
            ASSERT_FALSE(grid.contains(0));
            for (int cell = 0; cell < grid.size(); ++cell)
                EXPECT_TRUE(canPlace(grid, g, diagonal, cell / size, cell % size, grid[cell]));
        }
    }
    BoardSetup s = levelSetup(9);
    const Puzzle p = makePuzzle(s, random);
    EXPECT_EQ(p.given.count(0), 46);
    for (int i = 0; i < p.given.size(); ++i)
        if (p.given[i])
            EXPECT_EQ(p.given[i], p.solution[i]);
}

namespace {
struct Rig {
    VirtualTime time;
    std::unique_ptr<TimerHost> timers = time.makeTimers();
    Engine e{*timers, time};
    bool solved = false, lost = false;
    // A 6 × 6 board with three blanks: cells 0, 1 and 2.
    void start(int hints = 3)
    {
        test::SeededRandom random(2);
        BoardSetup s = levelSetup(1);
        s.hints = hints;
        Puzzle p;
        p.solution = fill(geometry(6), false, random);
        p.given = p.solution;
        p.given[0] = p.given[1] = p.given[2] = 0;
        e.start(
            s, p, {}, [this] { solved = true; }, [this] { lost = true; });
    }
    int other(int cell) const { return e.solution()[cell] % 6 + 1; }
};
} // namespace

TEST(SudokuPlay, MistakesBacktracksAndTheLastLife)
{
    Rig g;
    g.start();
    EXPECT_FALSE(g.e.select(5)); // a given cell
    ASSERT_TRUE(g.e.select(0));
    EXPECT_EQ(g.e.enter(g.other(0), 0), Engine::Entry::Wrong);
    EXPECT_TRUE(g.e.wrong(0));
    EXPECT_EQ(g.e.enter(g.other(0), 0), Engine::Entry::Wrong); // the same again
    EXPECT_EQ(g.e.backtracks(), 0);
    EXPECT_EQ(g.e.enter(0, 0), Engine::Entry::Erased);
    EXPECT_EQ(g.e.backtracks(), 1);
    EXPECT_EQ(g.e.mistakes(), 2);
    EXPECT_EQ(g.e.enter(g.other(0), 0), Engine::Entry::Wrong);
    EXPECT_TRUE(g.lost);
    EXPECT_TRUE(g.e.over());
    EXPECT_FALSE(g.solved);
    EXPECT_EQ(g.e.enter(g.e.solution()[0], 0), Engine::Entry::Ignored);
}

TEST(SudokuPlay, HintsAreLimitedAndCountOnlyWhereTheDigitIsNotRight)
{
    Rig g;
    g.start(1);
    g.e.select(1);
    EXPECT_EQ(g.e.enter(g.e.solution()[1], 0), Engine::Entry::Placed);
    EXPECT_FALSE(g.e.hint(0)); // right already: nothing, not counted
    EXPECT_EQ(g.e.hintsUsed(), 0);
    g.e.select(0);
    EXPECT_TRUE(g.e.hint(0));
    EXPECT_EQ(g.e.grid()[0], g.e.solution()[0]);
    g.e.select(2);
    EXPECT_FALSE(g.e.hint(0)); // the one hint is spent
    EXPECT_FALSE(g.solved);
    g.time.advance(200000);
    EXPECT_EQ(g.e.enter(g.e.solution()[2], g.time.nowMs()), Engine::Entry::Placed);
    EXPECT_TRUE(g.solved);
    EXPECT_DOUBLE_EQ(g.e.elapsedSeconds(), 200);
}

TEST(SudokuPlay, AHintOnTheLastCellCompletesTheBoard)
{
    Rig g;
    g.start();
    for (int cell : {0, 1}) {
        g.e.select(cell);
        g.e.enter(g.e.solution()[cell], 0);
    }
    g.e.select(2);
    EXPECT_TRUE(g.e.hint(0));
    EXPECT_TRUE(g.solved);
    EXPECT_EQ(score(2250, 1, 200, 0), 1800);
    EXPECT_EQ(score(1650, 3, 900, 3), 0);
}
