// Sudoku: the level ladder and free play, the placement test, generated
// boards on both sizes with and without diagonals, and a play with its
// lives, hints, backtracks and score.
#include "../sudokuengine.h"
#include "support/virtualtime.h"
#include <QFile>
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
}

TEST(SudokuBoards, PuzzlesHaveOneSolutionAndTheirBlanks)
{
    struct Row {
        const char *name;
        BoardSetup setup;
    };
    const QList<Row> rows{{"level 1", levelSetup(1)},
                          {"level 5", levelSetup(5)},
                          {"level 9", levelSetup(9)},
                          {"level 13", levelSetup(13)},
                          {"free 6x6 hard", freeSetup(6, "hard")},
                          {"free 9x9 hard", freeSetup(9, "hard")}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const Geometry g = geometry(r.setup.size);
        int reached = 0;
        for (int seed = 1; seed <= 12; ++seed) {
            test::SeededRandom random(seed);
            const Puzzle p = makePuzzle(r.setup, random);
            ASSERT_EQ(p.solution.size(), g.n * g.n);
            for (int cell = 0; cell < p.solution.size(); ++cell) {
                ASSERT_TRUE(canPlace(p.solution, g, r.setup.diagonal, cell / g.n, cell % g.n, p.solution[cell]));
                if (p.given[cell])
                    ASSERT_EQ(p.given[cell], p.solution[cell]);
            }
            EXPECT_EQ(countSolutions(p.given, g, r.setup.diagonal), 1);
            EXPECT_LE(p.given.count(0), r.setup.blanks);
            reached += p.given.count(0) == r.setup.blanks;
        }
        // Nearly every board reaches its blanks (the bench counts how many).
        EXPECT_GE(reached, 10);
    }
}

TEST(SudokuBoards, CountingSolutions)
{
    test::SeededRandom random(5);
    const Geometry g = geometry(6);
    Grid full = fill(g, false, random);
    EXPECT_EQ(countSolutions(full, g, false), 1);
    EXPECT_EQ(countSolutions(Grid(36, 0), g, false, 2), 2); // stops at the limit
    // Two digits swapped in a row clash in their columns: none.
    Grid clash = full;
    std::swap(clash[0], clash[1]);
    EXPECT_EQ(countSolutions(clash, g, false), 0);
    // A full board less the four corners of a rectangle whose two digits
    // can swap has two completions.
    Grid open = full;
    bool found = false;
    for (int r1 = 0; r1 < 6 && !found; ++r1)
        for (int r2 = r1 + 1; r2 < 6 && !found; ++r2)
            for (int c1 = 0; c1 < 6 && !found; ++c1)
                for (int c2 = c1 + 1; c2 < 6 && !found; ++c2) {
                    Grid t = full;
                    std::swap(t[r1 * 6 + c1], t[r1 * 6 + c2]);
                    std::swap(t[r2 * 6 + c1], t[r2 * 6 + c2]);
                    bool valid = true;
                    for (int cell = 0; cell < 36 && valid; ++cell)
                        valid = canPlace(t, g, false, cell / 6, cell % 6, t[cell]);
                    if (valid && t != full) {
                        for (int cell : {r1 * 6 + c1, r1 * 6 + c2, r2 * 6 + c1, r2 * 6 + c2})
                            open[cell] = 0;
                        found = true;
                    }
                }
    if (found)
        EXPECT_EQ(countSolutions(open, g, false), 2);
    EXPECT_EQ(countSolutions(Grid(10, 0), g, false), 0); // not a board
}

TEST(SudokuSetup, StoredLevelReadings)
{
    struct Row {
        std::optional<QString> stored;
        int level;
    };
    for (const Row &r : QList<Row>{{std::nullopt, 1},
                                   {"", 1},
                                   {"0", 1},
                                   {"-3", 1},
                                   {"abc", 1},
                                   {"2.5", 1},
                                   {"7", 7},
                                   {"99999999999", kMaxLevel}})
        EXPECT_EQ(readLevel(r.stored), r.level) << r.stored.value_or("(none)").toStdString();
}

TEST(SudokuSetup, DigitStylesByProfile)
{
    EXPECT_EQ(defaultStyleForProfile("kids"), "rainbow");
    EXPECT_EQ(defaultStyleForProfile("seniors"), "pastel");
    EXPECT_EQ(defaultStyleForProfile("drivers"), "neon");
    EXPECT_EQ(defaultStyleForProfile("polyglot"), "elegant");
    EXPECT_EQ(defaultStyleForProfile(""), "candy");
    EXPECT_EQ(digitsForStyle("gothic"), digitsForStyle("candy"));
    EXPECT_EQ(digitsForProfile("chess").at(8), "qrc:/images/digits/elegant/d9.svg");
    for (const QString &style : digitStyles())
        for (const QString &url : digitsForStyle(style))
            EXPECT_TRUE(QFile::exists(url.mid(3))) << url.toStdString();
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
