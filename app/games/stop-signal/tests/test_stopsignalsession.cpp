// The stop signal's session: no preset, a play saved with its trials, and
// the GO button pressed by Space in the real screen.
#include "../stopsignalsession.h"
#include "support/gameharness.h"
#include "support/items.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(StopSignalSession, APresetRouteOpensTheIntroductionAndAPlaySavesItsRecord)
{
    GameHarness h;
    auto g = h.open<StopSignalSession>({{"wu", "1"}, {"trials", "10"}});
    EXPECT_EQ(g->phase(), GameSession::Intro);
    g->openConfig();
    g->difficultyOptions()->choose("hard");
    g->trialOptions()->choose("30");
    g->start();
    ASSERT_TRUE(g->playToEnd());
    const QJsonObject saved = h.saved().value(0);
    EXPECT_EQ(saved.value("game_type").toString(), "stop_signal");
    EXPECT_EQ(saved.value("difficulty").toString(), "hard");
    EXPECT_EQ(saved.value("mode").toString(), "30t");
    EXPECT_EQ(saved.value("errors").toInt(), 0);
    EXPECT_EQ(rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId())).size(), 30);
}

namespace {
class StopSignalScreen : public ScreenTest {};
} // namespace

TEST_F(StopSignalScreen, SpacePressesGo)
{
    StopSignalSession *g = openGame<StopSignalSession>("/games/stop-signal");
    ASSERT_TRUE(g);
    g->openConfig();
    g->start();
    for (int k = 0; k < 100 && g->view() != "go"; ++k)
        gameClock()->advance(50);
    ASSERT_EQ(g->view(), "go");
    QTest::keyClick(host.window(), Qt::Key_Space);
    EXPECT_EQ(g->hits() + g->falseAlarms(), 1);
    EXPECT_FALSE(g->mark().isEmpty());
}
