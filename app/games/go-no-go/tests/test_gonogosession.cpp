// Go/no-go's session: the count from a route by range, and the pad pressed
// by pointer and by keys in the real screen.
#include "../gonogosession.h"
#include "support/gameharness.h"
#include "support/items.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(GoNoGoSession, TheCountFromARouteIsPlayedWithinItsRangeElseTheDefault)
{
    const struct {
        const char *value;
        int trials;
    } cases[] = {{"15", 15}, {"50", 50}, {"100", 100}, {"0", 30}, {"-5", 30}, {"100000", 30}, {"x", 30}};
    for (const auto &c : cases) {
        GameHarness h;
        auto g = h.open<GoNoGoSession>({{"wu", "1"}, {"trials", c.value}});
        EXPECT_EQ(g->phase(), GameSession::Playing) << c.value;
        EXPECT_EQ(g->settings().trials, c.trials) << c.value;
    }
}

TEST(GoNoGoSession, APlaySavesItsRecordAndEveryTrial)
{
    GameHarness h;
    auto g = h.open<GoNoGoSession>({{"wu", "1"}, {"trials", "20"}});
    ASSERT_TRUE(g->playToEnd());
    const QJsonObject saved = h.saved().value(0);
    EXPECT_EQ(saved.value("game_type").toString(), "go_no_go");
    EXPECT_EQ(saved.value("difficulty").toString(), "20 trials");
    const QJsonObject d = saved.value("details").toObject();
    // The demonstration presses every go and holds every no-go.
    EXPECT_EQ(d.value("accuracy").toInt(), 100);
    EXPECT_EQ(d.value("hits").toInt() + d.value("correctRej").toInt(), 20);
    EXPECT_EQ(rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId())).size(), 20);
}

namespace {
class GoNoGoScreen : public ScreenTest {};
} // namespace

TEST_F(GoNoGoScreen, ThePadAndTheKeysPressAlike)
{
    GoNoGoSession *g = openGame<GoNoGoSession>("/games/go-no-go?wu=1&trials=10");
    ASSERT_TRUE(g);
    int answered = 0;
    for (int i = 0; i < 10 && g->phase() == GameSession::Playing; ++i) {
        // To the next stimulus.
        for (int k = 0; k < 100 && g->view() == ""; ++k)
            gameClock()->advance(50);
        const int before = g->hits() + g->falseAlarms();
        if (i % 2) {
            QTest::keyClick(host.window(), Qt::Key_Space);
        } else {
            QQuickItem *pad = findVisible(host.window()->contentItem(), "goNoGoPad");
            ASSERT_TRUE(pad);
            const QPoint at = pad->mapToScene(QPointF(pad->width() / 2, pad->height() / 2)).toPoint();
            QTest::mousePress(host.window(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(host.window(), Qt::LeftButton, {}, at);
        }
        EXPECT_EQ(g->hits() + g->falseAlarms(), before + 1) << i;
        ++answered;
        gameClock()->advance(1200);
    }
    EXPECT_EQ(answered, 10);
}
