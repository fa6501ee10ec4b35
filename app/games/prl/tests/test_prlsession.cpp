// Reversal learning's session and screen: no start from a route, a play
// saved with its choices, STOP before any choice dropping the play, and
// choices by tap and by keys.
#include "../prlsession.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(PrlSession, APlaySavesItsRecordAndStopBeforeAnyChoiceSavesNothing)
{
    GameHarness h("en", {}, 0.3);
    auto g = h.open<PrlSession>({{"wu", "1"}, {"diff", "hard"}});
    EXPECT_EQ(g->phase(), GameSession::Intro);
    EXPECT_EQ(g->difficultyOptions()->options()[1].label, " (80%, 60t)");
    g->openConfig();
    g->difficultyOptions()->choose("easy");
    g->start();
    g->stop(); // nothing played
    EXPECT_EQ(g->phase(), GameSession::Config);
    EXPECT_TRUE(h.saved().isEmpty());
    g->start();
    ASSERT_TRUE(g->playToEnd());
    const QJsonObject saved = h.saved().value(0);
    EXPECT_EQ(saved.value("game_type").toString(), "prl");
    EXPECT_EQ(saved.value("mode").toString(), "40t-90%");
    EXPECT_EQ(saved.value("score").toDouble(), 500); // forty right choices, all paid
    EXPECT_EQ(saved.value("details").toObject().value("n_trials").toInt(), 40);
    EXPECT_EQ(rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId())).size(), 40);
}

namespace {
class PrlScreen : public ScreenTest {};
} // namespace

TEST_F(PrlScreen, ChoicesByTapAndByKeyAndStopShowsTheResult)
{
    PrlSession *g = openGame<PrlSession>("/games/prl");
    ASSERT_TRUE(g);
    click("introStart");
    click("configStart");
    ASSERT_EQ(g->phase(), GameSession::Playing);
    click("option_B");
    EXPECT_EQ(g->done(), 1);
    EXPECT_EQ(g->feedbackChoice(), 1);
    gameClock()->advance(prl::kFeedbackMs);
    key(Qt::Key_A);
    ASSERT_EQ(g->done(), 2);
    EXPECT_EQ(g->engine()->entries()[1].choice, 0);
    gameClock()->advance(prl::kFeedbackMs);
    click("prlStop");
    EXPECT_EQ(g->phase(), GameSession::Result);
    EXPECT_EQ(g->resultFigures().value(0).toMap().value("value").toString(), QString::number(std::max(0, g->bank())));
}
