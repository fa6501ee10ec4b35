// Number bonds' session and screen: the record, route parameters within
// their sets, and the chips on screen.
#include "../numberbondssession.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

// Runs each route to its end and reads the saved record. Values outside the sets fall back to the
// default and are not moved to the nearest choice: 99 trials give 8 rounds, not 12.
TEST(NumberBondsSession, RecordAndRouteParameters)
{
    const struct {
        const char *diff, *trials, *difficulty, *mode;
    } cases[] = {{"easy", "5", "easy", "5t"},
                 {"hard", "12", "hard", "12t"},
                 {"x", "0", "medium", "8t"},
                 {"medium", "99", "medium", "8t"}};
    for (const auto &c : cases) {
        GameHarness h("en", {}, 0.37);
        auto g = h.open<NumberBondsSession>({{"wu", "1"}, {"diff", c.diff}, {"trials", c.trials}});
        ASSERT_TRUE(g->playToEnd());
        const QJsonObject s = h.saved().value(0);
        EXPECT_EQ(s.value("difficulty").toString(), c.difficulty);
        EXPECT_EQ(s.value("mode").toString(), c.mode);
        const QJsonObject d = s.value("details").toObject();
        // A play ends only after one right sum per round, so the hits equal the number in the
        // mode: 12t without its last letter is 12.
        EXPECT_EQ(d.value("hits").toInt(), QString(c.mode).chopped(1).toInt());
        EXPECT_EQ(s.value("score").toInt(), std::max(0, 100 * d.value("hits").toInt() - 25 * d.value("errors").toInt()
                                                            - int(s.value("time_seconds").toDouble())));
    }
}

namespace {
class NumberBondsScreen : public ScreenTest {};
} // namespace

// Checks that a click on a chip reaches the engine and that a check with that chip alone counts as
// an error.
TEST_F(NumberBondsScreen, ChipsAddToTheSumAndOneChipIsAnError)
{
    NumberBondsSession *g = openGame<NumberBondsSession>("/games/number-bonds?wu=1&diff=easy");
    ASSERT_TRUE(g);
    click("chip_0");
    EXPECT_EQ(g->selectedSum(), g->engine()->puzzle().chips[0]);
    click("bondsCheck");
    EXPECT_EQ(g->errors(), 1);
    EXPECT_EQ(g->mark(), "wrong");
}
