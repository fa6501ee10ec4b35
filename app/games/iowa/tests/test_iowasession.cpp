// The Iowa gambling task's session and screen: no start from a route, a
// play saved with its draws, and decks drawn by tap and by letter keys.
#include "../iowasession.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(IowaSession, OpensAtItsIntroductionWhateverTheRouteAndSavesItsDraws)
{
    GameHarness h;
    auto g = h.open<IowaSession>({{"wu", "1"}, {"trials", "-1"}});
    EXPECT_EQ(g->phase(), GameSession::Intro);
    g->openConfig();
    g->trialOptions()->choose("40");
    g->start();
    ASSERT_TRUE(g->playToEnd());
    const QJsonObject saved = h.saved().value(0);
    EXPECT_EQ(saved.value("game_type").toString(), "iowa");
    EXPECT_EQ(saved.value("mode").toString(), "40t");
    EXPECT_EQ(saved.value("score").toDouble(), 3000); // twenty each of C and D
    EXPECT_EQ(rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId())).size(), 40);
}

namespace {
class IowaScreen : public ScreenTest {};
} // namespace

TEST_F(IowaScreen, DecksDrawByTapAndByKey)
{
    IowaSession *g = openGame<IowaSession>("/games/iowa?wu=1");
    ASSERT_TRUE(g);
    click("introStart");
    click("configStart");
    ASSERT_EQ(g->phase(), GameSession::Playing);
    click("deck_B");
    EXPECT_EQ(g->bank(), 2100);
    EXPECT_EQ(g->feedback().value("deck").toInt(), 1);
    click("deck_A"); // during the feedback: nothing
    EXPECT_EQ(g->engine()->history().size(), 1);
    gameClock()->advance(iowa::kFeedbackMs);
    key(Qt::Key_C);
    ASSERT_EQ(g->engine()->history().size(), 2);
    EXPECT_EQ(g->engine()->history()[1].deck, 2);
}
