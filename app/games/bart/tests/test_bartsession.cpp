// The balloon task's session and screen: no start from a route, the
// difficulty buttons with their largest burst point, a play saved with
// its balloons, and pumping and cashing by keys.
#include "../bartsession.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(BartSession, OpensAtItsIntroductionWhateverTheRouteAndSavesItsBalloons)
{
    GameHarness h("en", {}, 0.9);
    auto g = h.open<BartSession>({{"wu", "1"}, {"diff", "hard"}, {"balloons", "99"}});
    EXPECT_EQ(g->phase(), GameSession::Intro);
    EXPECT_EQ(g->difficultyOptions()->options()[2].label, " (max~16)");
    g->openConfig();
    g->balloonOptions()->choose("10");
    g->start();
    ASSERT_TRUE(g->playToEnd());
    const QJsonObject saved = h.saved().value(0);
    EXPECT_EQ(saved.value("game_type").toString(), "bart");
    EXPECT_EQ(saved.value("mode").toString(), "10b");
    EXPECT_EQ(saved.value("difficulty").toString(), "medium");
    EXPECT_EQ(saved.value("score").toDouble(), 80); // eight pumps cashed, ten times
    EXPECT_EQ(rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId())).size(), 10);
}

namespace {
class BartScreen : public ScreenTest {};
} // namespace

TEST_F(BartScreen, SpacePumpsAndEnterCashes)
{
    BartSession *g = openGame<BartSession>("/games/bart");
    ASSERT_TRUE(g);
    click("introStart");
    click("diff_easy");
    click("configStart");
    ASSERT_EQ(g->phase(), GameSession::Playing);
    key(Qt::Key_Return); // nothing to cash yet
    EXPECT_EQ(g->feedback(), "");
    key(Qt::Key_Space);
    click("bartPump");
    if (!g->popped()) {
        EXPECT_EQ(g->pumps(), 2);
        key(Qt::Key_Return);
        EXPECT_EQ(g->bank(), 2);
        EXPECT_EQ(g->feedback(), "cash");
    }
}
