// The goods sort's session: one record per cleared level with that
// level's points, the banner and the next level, a preset play of one
// level, and leaving, which keeps nothing of the level being played.
#include "../goodssession.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

namespace {
// Plays the level on the shelves to its empty shelves by demonstration
// moves; returns the moves made.
int clearShelves(GoodsSession &g)
{
    int moves = 0;
    while (g.engine()->goodsLeft() > 0 && moves < 200) {
        if (!g.demoStep())
            break;
        ++moves;
    }
    return moves;
}
} // namespace

TEST(GoodsSession, EachLevelIsSavedWithItsOwnPoints)
{
    GameHarness h("en", {}, 0.37);
    auto g = h.open<GoodsSession>();
    g->chooseSet("toys");
    g->start();
    ASSERT_EQ(g->playLevel(), 1);
    QSignalSpy cleared(g.get(), &GoodsSession::levelCleared);
    int expectedTotal = 0;
    for (int level = 1; level <= 2; ++level) {
        const int moves = clearShelves(*g);
        const int kinds = g->engine()->vanishPoints() / 50;
        EXPECT_EQ(kinds, level == 1 ? 3 : 4);
        h.time.advance(350);
        ASSERT_EQ(cleared.size(), level);
        const QList<QJsonObject> saved = h.saved();
        ASSERT_EQ(saved.size(), level);
        QJsonObject s;
        for (const QJsonObject &o : saved)
            if (o.value("mode").toString() == QStringLiteral("lvl%1").arg(level))
                s = o;
        const int points = 50 * kinds + goods::clearPoints(moves);
        expectedTotal += points;
        EXPECT_EQ(s.value("score").toInt(), points);
        EXPECT_EQ(s.value("mode").toString(), QStringLiteral("lvl%1").arg(level));
        EXPECT_EQ(s.value("difficulty").toString(), "easy");
        EXPECT_EQ(s.value("errors").toInt(), 0);
        const QJsonObject d = s.value("details").toObject();
        EXPECT_EQ(d.value("moves").toInt(), moves);
        EXPECT_EQ(d.value("level").toInt(), level);
        EXPECT_EQ(d.value("total").toInt(), expectedTotal);
        EXPECT_EQ(g->score(), expectedTotal);
        // The banner for 1400 ms; taps wait; then the next level.
        EXPECT_EQ(g->bannerLevel(), level);
        g->shuffle();
        h.time.advance(1399);
        EXPECT_EQ(g->bannerLevel(), level);
        h.time.advance(1);
        EXPECT_EQ(g->bannerLevel(), 0);
        EXPECT_EQ(g->playLevel(), level + 1);
        EXPECT_EQ(g->phase(), GameSession::Playing);
    }
    EXPECT_EQ(g->engine()->goodsLeft(), 12); // level 3: four kinds
    // Leaving keeps nothing of level 3; the next opening starts at 1.
    g->demoStep();
    g->leave();
    EXPECT_EQ(h.saved().size(), 2);
    auto again = h.open<GoodsSession>();
    EXPECT_EQ(again->level(), 1);
}

TEST(GoodsSession, APresetPlaysOneLevelToTheResultCard)
{
    GameHarness h("en", {}, 0.37);
    auto g = h.open<GoodsSession>({{"wu", "1"}});
    ASSERT_EQ(g->phase(), GameSession::Playing);
    EXPECT_EQ(g->goodsSet(), "drinks");
    ASSERT_TRUE(g->playToEnd());
    const QList<QJsonObject> saved = h.saved();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].value("mode").toString(), "lvl1");
    EXPECT_EQ(g->resultFigures().value(0).toMap().value("value").toString(),
              QString::number(saved[0].value("score").toInt()));
}

TEST(GoodsSession, TheLevelCardGoesBackToOne)
{
    GameHarness h("en", {}, 0.37);
    auto g = h.open<GoodsSession>();
    g->start();
    clearShelves(*g);
    h.time.advance(350 + 1400);
    g->restart(); // back to the options: the level reached is offered
    EXPECT_EQ(g->level(), 2);
    EXPECT_EQ(g->levelKinds(), 4);
    EXPECT_EQ(g->levelFilled(), 4);
    g->resetLevel();
    EXPECT_EQ(g->level(), 1);
    g->chooseSet("unknown");
    EXPECT_EQ(g->goodsSet(), "drinks");
}

class GoodsScreen : public ScreenTest {};

TEST_F(GoodsScreen, AGoodMovesByTapsOrByDragging)
{
    GoodsSession *g = openGame<GoodsSession>("/games/goods-sort?wu=1");
    ASSERT_TRUE(g);
    const goods::Engine *e = g->engine();
    auto firstCell = [&](bool empty) {
        for (int c = 0; c < goods::kCells; ++c)
            if (e->cells()[c].isEmpty() == empty)
                return c;
        return -1;
    };
    // A tap on a good, then on an empty cell.
    const int from = firstCell(false), to = firstCell(true);
    const int good = e->cells()[from].last();
    const qsizetype last = e->cells()[from].size() - 1;
    click(QStringLiteral("good_%1_%2").arg(from).arg(last));
    EXPECT_EQ(g->selectedCell(), from);
    click(QStringLiteral("goodsCell_%1").arg(to));
    EXPECT_EQ(e->cells()[to], (QList<int>{good}));
    EXPECT_EQ(g->moves(), 1);
    // Dragged back onto its first cell.
    drag(QStringLiteral("good_%1_0").arg(to), QStringLiteral("goodsCell_%1").arg(from));
    EXPECT_TRUE(e->cells()[to].isEmpty());
    EXPECT_EQ(e->cells()[from].last(), good);
    EXPECT_EQ(g->moves(), 2);
    EXPECT_EQ(g->selectedCell(), -1);
}
