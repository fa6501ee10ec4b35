// Mnemonics' session and screen: a numbers run with an out-of-order tap,
// route parameters within their sets, and the grid on screen.
#include "../mnemonicssession.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(MnemonicsSession, OutOfOrderTapCostsFifteenSeconds)
{
    GameHarness h("en");
    auto g = h.open<MnemonicsSession>({{"wu", "1"}, {"mode", "numbers"}, {"itemCount", "30"}});
    ASSERT_EQ(g->items().size(), 30);
    EXPECT_EQ(g->columns(), 4);
    const QStringList items = g->items();
    h.time.advance(40000);
    g->check();
    const auto at = [&](int k) { return int(g->board().shuffled().indexOf(items[k])); };
    g->pick(at(0));
    g->pick(at(2)); // the third while the second is expected
    EXPECT_EQ(g->errors(), 1);
    EXPECT_EQ(g->done(), 1);
    for (int k = 1; k < items.size(); ++k)
        g->pick(at(k));
    ASSERT_EQ(h.saved().size(), 1);
    const QJsonObject s = h.saved().first();
    EXPECT_EQ(s.value("score").toInt(), 29);
    EXPECT_DOUBLE_EQ(s.value("time_seconds").toDouble(), 55.0);
    EXPECT_EQ(s.value("difficulty").toString(), "30 numbers");
    EXPECT_EQ(s.value("mode").toString(), "numbers");
    EXPECT_EQ(s.value("details").toObject().value("item_count").toInt(), 30);
}

TEST(MnemonicsSession, RouteParametersWithinTheirSets)
{
    const struct {
        const char *mode, *count, *difficulty;
        int columns;
    } cases[] = {{"words", "20", "20 words", 2},
                 {"numbers", "20", "20 numbers", 3},
                 {"letters", "91", "10 words", 2},
                 {"words", "0", "10 words", 2}};
    for (const auto &c : cases) {
        GameHarness h("ru");
        auto g = h.open<MnemonicsSession>({{"wu", "1"}, {"mode", c.mode}, {"itemCount", c.count}});
        EXPECT_EQ(g->columns(), c.columns) << c.mode << c.count;
        ASSERT_TRUE(g->playToEnd());
        const QJsonObject s = h.saved().value(0);
        EXPECT_EQ(s.value("difficulty").toString(), c.difficulty) << c.mode << c.count;
        EXPECT_EQ(s.value("mode").toString(), QString(c.difficulty).section(' ', 1));
    }
}

namespace {
class MnemonicsScreen : public ScreenTest {};
} // namespace

TEST_F(MnemonicsScreen, RightTapsShowTheirNumber)
{
    MnemonicsSession *g = openGame<MnemonicsSession>("/games/mnemonics?wu=1");
    ASSERT_TRUE(g);
    const QStringList items = g->items();
    click("studyCheck");
    const int first = int(g->board().shuffled().indexOf(items[0]));
    const int third = int(g->board().shuffled().indexOf(items[2]));
    click(QStringLiteral("item_%1").arg(third));
    EXPECT_EQ(g->errors(), 1);
    click(QStringLiteral("item_%1").arg(first));
    EXPECT_EQ(g->done(), 1);
    EXPECT_EQ(item(QStringLiteral("item_%1").arg(first))->property("pick").toInt(), 1);
}
