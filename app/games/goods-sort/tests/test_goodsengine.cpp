// The goods sort: the sets, the levels' shapes, the deals, moves and taps,
// three alike vanishing, the points and the shuffle.
#include "../goodsengine.h"
#include "support/virtualtime.h"
#include <QFile>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::goods;

TEST(GoodsLevels, ShapesForEightAndSixGoods)
{
    struct Row {
        int level, kinds8, spare8, kinds6, spare6;
    };
    for (const Row &r : QList<Row>{
             {1, 3, 6, 3, 6}, {2, 4, 5, 4, 5}, {4, 5, 4, 5, 4}, {6, 6, 3, 6, 3}, {8, 7, 2, 6, 3}, {13, 7, 2, 6, 2}}) {
        const LevelShape a = levelShape(r.level, 8), b = levelShape(r.level, 6);
        EXPECT_EQ(a.kinds, r.kinds8) << r.level;
        EXPECT_EQ(a.spare, r.spare8) << r.level;
        EXPECT_EQ(a.filled, std::max(r.kinds8, 9 - r.spare8)) << r.level;
        EXPECT_EQ(b.kinds, r.kinds6) << r.level;
        EXPECT_EQ(b.spare, r.spare6) << r.level;
    }
    EXPECT_EQ(levelShape(13, 6).filled, 7);
    EXPECT_EQ(difficultyFor(4), "easy");
    EXPECT_EQ(difficultyFor(5), "medium");
    EXPECT_EQ(difficultyFor(10), "hard");
    EXPECT_EQ(clearPoints(20), 220);
    EXPECT_EQ(clearPoints(62), 52);
    EXPECT_EQ(clearPoints(63), 50);
}

TEST(GoodsSets, PoolsAndPictures)
{
    EXPECT_EQ(setByKey("food").pool, (QList<int>{6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(setByKey("nonsense").key, "drinks");
    EXPECT_EQ(setByKey("mix").pool.size(), 23);
    for (int i = 0; i < kPictures; ++i)
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/images/goods/good%1.svg").arg(i))) << i;
}

TEST(GoodsDeals, EveryKindThreeTimesNoFullCellOfOneKind)
{
    for (const GoodsSet &set : sets())
        for (int level : {1, 2, 5, 8, 13}) {
            for (int seed = 1; seed <= 20; ++seed) {
                test::SeededRandom random(seed * 31 + level);
                const Cells cells = dealLevel(set.pool, level, random);
                ASSERT_EQ(cells.size(), kCells);
                const LevelShape shape = levelShape(level, int(set.pool.size()));
                QHash<int, int> counts;
                int used = 0;
                for (const QList<int> &c : cells) {
                    EXPECT_LE(c.size(), kCellSize);
                    EXPECT_FALSE(complete(c)) << set.key.toStdString() << " level " << level << " seed " << seed;
                    used += !c.isEmpty();
                    for (int g : c) {
                        EXPECT_TRUE(set.pool.contains(g));
                        ++counts[g];
                    }
                }
                EXPECT_EQ(counts.size(), shape.kinds);
                for (int n : std::as_const(counts))
                    EXPECT_EQ(n, 3);
                EXPECT_LE(used, shape.filled);
                if (level == 1)
                    EXPECT_EQ(used, 3); // three full cells, six empty
            }
        }
}

namespace {
struct Rig {
    VirtualTime time;
    std::unique_ptr<TimerHost> timers = time.makeTimers();
    Engine e{*timers};
    QList<int> vanished;
    bool cleared = false;
    void start(const Cells &cells)
    {
        e.start(
            cells, {}, [this](int n) { vanished.append(n); }, [this] { cleared = true; });
    }
};
Cells board(std::initializer_list<QList<int>> cells)
{
    Cells c(cells);
    c.resize(kCells);
    return c;
}
} // namespace

TEST(GoodsPlay, TapsSelectMoveAndVanish)
{
    Rig r;
    r.start(board({{1, 1, 2}, {2, 2, 1}, {}}));
    r.e.tap(0, 2);
    EXPECT_EQ(r.e.selection(), (Engine::Selection{0, 2}));
    r.e.tap(0, 1); // another good of the same cell
    EXPECT_EQ(r.e.selection(), (Engine::Selection{0, 1}));
    r.e.tap(0, 1); // the same good: deselected
    EXPECT_EQ(r.e.selection().cell, -1);
    r.e.tap(0, 2);
    r.e.tap(1, -1); // a full cell: nothing moves, nothing counts
    EXPECT_EQ(r.e.moves(), 0);
    EXPECT_EQ(r.e.selection().cell, -1);
    EXPECT_EQ(r.e.cells()[0].size(), 3);
    r.e.tap(0, 2);
    r.e.tap(2, -1); // into the empty cell
    EXPECT_EQ(r.e.cells()[2], (QList<int>{2}));
    EXPECT_EQ(r.e.moves(), 1);
    // The third 1 joins the two: they vanish for 50.
    EXPECT_TRUE(r.e.move(1, 2, 0));
    EXPECT_TRUE(r.e.cells()[0].isEmpty());
    EXPECT_EQ(r.vanished, (QList<int>{1}));
    EXPECT_EQ(r.e.vanishPoints(), 50);
    EXPECT_FALSE(r.e.move(4, 0, 5)); // nothing there
    EXPECT_FALSE(r.e.move(1, 0, 1)); // the same cell
    EXPECT_EQ(r.e.moves(), 2);
    // The last two 2s: the shelves are empty, cleared 350 ms later.
    r.e.move(1, 0, 2);
    EXPECT_TRUE(r.e.move(1, 0, 2));
    EXPECT_EQ(r.e.goodsLeft(), 0);
    r.e.tap(2, -1);
    r.time.advance(349);
    EXPECT_FALSE(r.cleared);
    r.time.advance(1);
    EXPECT_TRUE(r.cleared);
    EXPECT_EQ(r.e.vanishPoints(), 100);
}

TEST(GoodsPlay, ShuffleUsesCellsByTheGoodsLeft)
{
    Rig r;
    // Seven goods (as a test board): three cells.
    r.start(board({{1, 2}, {3, 1}, {2, 3}, {4}}));
    test::SeededRandom random(3);
    r.e.tap(0, 0);
    r.e.shuffle(random);
    EXPECT_EQ(r.e.selection().cell, -1);
    int used = 0;
    for (const QList<int> &c : r.e.cells()) {
        used += !c.isEmpty();
        EXPECT_FALSE(complete(c));
    }
    EXPECT_EQ(used, 3);
    EXPECT_EQ(r.e.goodsLeft(), 7);
    EXPECT_EQ(r.e.moves(), 0); // not a move
}

TEST(GoodsPlay, ThreeAlikeDealtByAShuffleVanishAtOnce)
{
    // Two kinds left and a source that never shuffles: every deal puts
    // each kind in a cell of its own, and both cells go in one step.
    Rig r;
    r.start(board({{1, 2, 1}, {2, 1, 2}}));
    test::ScriptedRandom still({}, 0.9999);
    r.e.shuffle(still);
    EXPECT_EQ(r.vanished, (QList<int>{2}));
    EXPECT_EQ(r.e.vanishPoints(), 100);
    EXPECT_EQ(r.e.goodsLeft(), 0);
    r.time.advance(350);
    EXPECT_TRUE(r.cleared);
    // One kind left: one cell, gone at once.
    Rig one;
    one.start(board({{5}, {5}, {}, {5}}));
    test::SeededRandom random(1);
    one.e.shuffle(random);
    EXPECT_EQ(one.vanished, (QList<int>{1}));
    EXPECT_EQ(one.e.goodsLeft(), 0);
}
