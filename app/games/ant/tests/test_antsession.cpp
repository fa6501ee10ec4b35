// The attention network test's session: no preset, its own trial counts,
// and a play saved with its scores and trials.
#include "../antsession.h"
#include "support/gameharness.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(AntSession, ItsCountsAndAPlaySavedWithItsScores)
{
    GameHarness h;
    auto g = h.open<AntSession>({{"wu", "1"}, {"trials", "12"}});
    EXPECT_EQ(g->phase(), GameSession::Intro);
    EXPECT_EQ(g->trials(), 24);
    EXPECT_FALSE(g->difficultyOptions()->shown());
    g->openConfig();
    g->trialOptions()->choose("36");
    g->start();
    ASSERT_TRUE(g->playToEnd());
    const QJsonObject saved = h.saved().value(0);
    EXPECT_EQ(saved.value("game_type").toString(), "ant");
    EXPECT_EQ(saved.value("mode").toString(), "36t");
    EXPECT_EQ(saved.value("difficulty").toString(), "medium");
    for (const char *k : {"alerting_ms", "orienting_ms", "executive_ms", "mean_rt"})
        EXPECT_TRUE(saved.value("details").toObject().contains(k)) << k;
    EXPECT_EQ(rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId())).size(), 36);
}
