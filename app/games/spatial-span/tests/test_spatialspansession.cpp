// Spatial span's session: it reads no preset, and cells are answered by the
// arrow keys and Space in the real screen.
#include "../spatialspansession.h"
#include "support/gameharness.h"
#include "support/items.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(SpatialSpanSession, APresetRouteOpensTheIntroductionAndAPlaySavesItsRecord)
{
    GameHarness h;
    auto g = h.open<SpatialSpanSession>({{"wu", "1"}, {"startLen", "4"}});
    EXPECT_EQ(g->phase(), GameSession::Intro);
    g->openConfig();
    g->gridOptions()->choose("3");
    g->lengthOptions()->choose("4");
    g->start();
    ASSERT_TRUE(g->playToEnd());
    // value(0) gives an empty object when nothing was saved, so the checks below fail instead of
    // reading past the end of the list.
    const QJsonObject saved = h.saved().value(0);
    EXPECT_EQ(saved.value("mode").toString(), "3x3-backward");
    // Nine is the number of cells in a 3 × 3 grid, so the sequence has grown from 4 to the whole
    // board.
    EXPECT_EQ(saved.value("details").toObject().value("span").toInt(), 9);
    EXPECT_EQ(saved.value("score").toDouble(), 2250);
}

namespace {
class SpatialSpanScreen : public ScreenTest {};
} // namespace

TEST_F(SpatialSpanScreen, ArrowKeysAndSpaceTapTheFramedCell)
{
    SpatialSpanSession *g = openGame<SpatialSpanSession>("/games/spatial-span");
    ASSERT_TRUE(g);
    g->openConfig();
    g->start();
    // The start length was left alone, so the clock goes to the moment recall opens for a sequence
    // of two.
    gameClock()->advance(span::recallOpensAtMs(span::Kind::Spatial, 2));
    ASSERT_EQ(g->stage(), "recall");
    settle();
    // The frame starts on the first cell of the 4 × 4 grid.
    int cursor = 0;
    for (const QVariant &v : g->expectedItems()) {
        const int cell = v.toInt();
        // Cells are numbered row by row, so cell % 4 is the column and cell / 4 the row. From 0 to
        // 6 that makes two steps right (cursor 2) and one down (cursor 6). The cursor is carried
        // over to the next cell, as the frame stays where it was.
        for (; cursor % 4 < cell % 4; ++cursor)
            QTest::keyClick(host.window(), Qt::Key_Right);
        for (; cursor % 4 > cell % 4; --cursor)
            QTest::keyClick(host.window(), Qt::Key_Left);
        // Steps of 4 change the row and leave the column already reached.
        for (; cursor / 4 < cell / 4; cursor += 4)
            QTest::keyClick(host.window(), Qt::Key_Down);
        for (; cursor / 4 > cell / 4; cursor -= 4)
            QTest::keyClick(host.window(), Qt::Key_Up);
        QTest::keyClick(host.window(), Qt::Key_Space);
    }
    EXPECT_EQ(g->feedback(), "right");
    EXPECT_EQ(g->bestSpan(), 2);
}
