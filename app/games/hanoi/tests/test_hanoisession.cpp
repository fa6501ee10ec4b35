// The Tower of Hanoi's session and screen: the disc count from a route
// within its range, a play saved with its moves, and discs moved by taps,
// by dragging and by the keys 1, 2 and 3.
#include "../hanoisession.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(HanoiSession, TheDiscCountFromARouteWithinItsRangeElseFour)
{
    for (const auto &[param, want] : {std::pair{"3", 3}, {"6", 6}, {"0", 4}, {"40", 4}, {"-1", 4}, {"x", 4}}) {
        GameHarness h;
        auto g = h.open<HanoiSession>({{"wu", "1"}, {"discs", param}});
        EXPECT_EQ(g->phase(), GameSession::Playing);
        EXPECT_EQ(g->engine()->discs(), want) << param;
    }
}

TEST(HanoiSession, APlaySavesItsRecordAndEveryMove)
{
    GameHarness h;
    h.profile.profileId = QStringLiteral("kids");
    auto g = h.open<HanoiSession>({{"wu", "1"}, {"discs", "3"}});
    EXPECT_EQ(g->discHue(), 145);
    g->tap(0), g->tap(2); // disc 1 right
    g->tap(0), g->tap(2); // disc 2 onto it: refused
    ASSERT_TRUE(g->playToEnd());
    const QJsonObject saved = h.saved().value(0);
    EXPECT_EQ(saved.value("game_type").toString(), "hanoi");
    EXPECT_EQ(saved.value("difficulty").toString(), "3 discs");
    EXPECT_EQ(saved.value("errors").toInt(), 1);
    const int moves = saved.value("details").toObject().value("moves").toInt();
    EXPECT_GE(moves, 7);
    // Every attempt, the refused one included, is in the per-trial record.
    EXPECT_EQ(rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId())).size(), moves + 1);
}

namespace {
class HanoiScreen : public ScreenTest {};
} // namespace

TEST_F(HanoiScreen, DiscsMoveByTapByDragAndByKeys)
{
    HanoiSession *g = openGame<HanoiSession>("/games/hanoi?wu=1&discs=3");
    ASSERT_TRUE(g);
    // Tap, tap: disc 1 to the right peg.
    click("peg_0");
    EXPECT_EQ(g->selected(), 0);
    click("peg_2");
    EXPECT_EQ(g->engine()->pegs()[2], QList<int>{1});
    // A drag of disc 2 onto the middle peg.
    drag("peg_0", "peg_1");
    EXPECT_EQ(g->engine()->pegs()[1], QList<int>{2});
    // Keys: disc 1 onto disc 2.
    key(Qt::Key_3);
    key(Qt::Key_2);
    EXPECT_EQ(g->engine()->pegs()[1], (QList<int>{2, 1}));
    EXPECT_EQ(g->moves(), 3);
    EXPECT_EQ(g->errors(), 0);
}
