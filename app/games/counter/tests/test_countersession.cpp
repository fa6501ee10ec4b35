// Counter's session and screen: a played run's record for each size, and
// taps on the grid.
#include "../countersession.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(CounterSession, EachSizePlaysTenRounds)
{
    for (const char *size : {"3x3", "6x6", "9x9"}) {
        GameHarness h("en", {}, 0.37);
        auto g = h.open<CounterSession>();
        g->sizeOptions()->choose(size);
        g->start();
        ASSERT_TRUE(g->playToEnd());
        const QJsonObject s = h.saved().value(0);
        EXPECT_EQ(s.value("difficulty").toString(), size);
        EXPECT_EQ(s.value("score").toInt(), 10);
        EXPECT_EQ(s.value("details").toObject().value("grid_size").toInt(), QString(size).left(1).toInt());
    }
}

namespace {
class CounterScreen : public ScreenTest {};
} // namespace

TEST_F(CounterScreen, TappingCellsAddsThemUp)
{
    CounterSession *g = openGame<CounterSession>("/games/counter");
    ASSERT_TRUE(g);
    click("introStart");
    click("configStart");
    ASSERT_EQ(g->phase(), GameSession::Playing);
    const int first = g->engine()->round().values[0];
    click("cell_0");
    EXPECT_EQ(g->sum(), first);
    EXPECT_EQ(item("counterSum")->property("text").toString(), QString::number(first));
}
