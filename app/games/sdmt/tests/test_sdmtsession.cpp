// Symbol–digit coding's session and screen: the record, durations within
// their row, and digit keys answering.
#include "../sdmtsession.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

// Each case plays a whole game from a duration given in the route and checks the saved record
// against the hits and seconds it should hold.
TEST(SdmtSession, RecordAndDurations)
{
    // Durations outside the row fall back to 60 seconds, so "0" and "-1" both expect "60s".
    const struct {
        const char *duration, *mode;
    } cases[] = {{"90", "90s"}, {"0", "60s"}, {"-1", "60s"}, {"120", "120s"}};
    for (const auto &c : cases) {
        GameHarness h("en", {}, 0.37);
        auto g = h.open<SdmtSession>({{"wu", "1"}, {"duration", c.duration}});
        ASSERT_TRUE(g->playToEnd());
        const QJsonObject s = h.saved().value(0);
        EXPECT_EQ(s.value("mode").toString(), c.mode);
        EXPECT_EQ(s.value("difficulty").toString(), "medium");
        // Dropping the trailing "s" turns "90s" into 90, which the saved time must equal.
        const int d = QString(c.mode).chopped(1).toInt();
        EXPECT_EQ(s.value("time_seconds").toDouble(), d);
        const int hits = s.value("details").toObject().value("hits").toInt();
        // Hits are scaled to a minute and rounded: 31 hits in 90 s are 20.67, stored as 21.
        EXPECT_EQ(s.value("details").toObject().value("rate_per_min").toInt(), int(std::lround(hits * 60.0 / d)));
        EXPECT_EQ(s.value("score").toInt(), 100 * hits);
    }
}

namespace {
class SdmtScreen : public ScreenTest {};
} // namespace

TEST_F(SdmtScreen, DigitKeysAnswer)
{
    SdmtSession *g = openGame<SdmtSession>("/games/sdmt?wu=1");
    ASSERT_TRUE(g);
    // The entry for the symbol on show is the digit that answers it, whatever key was drawn.
    const int digit = g->engine()->key()[g->engine()->symbol()];
    key(Qt::Key(Qt::Key_0 + digit));
    EXPECT_EQ(g->hits(), 1);
    EXPECT_EQ(g->mark(), "right");
}
