// The Tower of London's session and screen: difficulty and problem count
// from a route within their sets, a play saved with its moves, and balls
// moved by taps and by dragging.
#include "../londonsession.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(LondonSession, RouteParametersWithinTheirSetsElseTheDefault)
{
    const struct {
        const char *diff, *trials, *wantDiff;
        int wantTrials;
    } cases[] = {{"hard", "8", "hard", 8},
                 {"easy", "12", "easy", 12},
                 {"insane", "-1", "medium", 5},
                 {"", "0", "medium", 5},
                 {"easy", "999", "easy", 5}};
    for (const auto &c : cases) {
        GameHarness h;
        auto g = h.open<LondonSession>({{"wu", "1"}, {"diff", c.diff}, {"trials", c.trials}});
        EXPECT_EQ(g->phase(), GameSession::Playing);
        EXPECT_EQ(g->settings().difficulty, c.wantDiff);
        EXPECT_EQ(g->settings().trials, c.wantTrials);
    }
}

TEST(LondonSession, APlaySavesItsRecordAndEveryMove)
{
    GameHarness h("en", {}, 0.37);
    auto g = h.open<LondonSession>({{"wu", "1"}, {"diff", "easy"}, {"trials", "3"}});
    ASSERT_TRUE(g->playToEnd());
    const QJsonObject saved = h.saved().value(0);
    EXPECT_EQ(saved.value("game_type").toString(), "tower_london");
    EXPECT_EQ(saved.value("mode").toString(), "3t");
    EXPECT_EQ(saved.value("difficulty").toString(), "easy");
    EXPECT_EQ(saved.value("errors").toInt(), 0);
    EXPECT_EQ(saved.value("details").toObject().value("extra_moves").toInt(), 0);
    const auto moves = rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId()));
    EXPECT_EQ(moves.size(), 3 * g->engine()->problem().minMoves); // the same problem thrice
    EXPECT_EQ(moves.last().outcome, "solved");
}

namespace {
class LondonScreen : public ScreenTest {};
} // namespace

TEST_F(LondonScreen, BallsMoveByTapAndByDrag)
{
    LondonSession *g = openGame<LondonSession>("/games/tower-london?wu=1&diff=hard&trials=3");
    ASSERT_TRUE(g);
    click("peg_0");
    click("peg_2");
    EXPECT_EQ(london::arrangementKey(g->engine()->pegs()), "RG||B");
    drag("peg_0", "peg_1");
    EXPECT_EQ(london::arrangementKey(g->engine()->pegs()), "R|G|B");
    // G onto the full right peg: refused.
    click("peg_1");
    click("peg_2");
    EXPECT_EQ(g->errors(), 1);
}
