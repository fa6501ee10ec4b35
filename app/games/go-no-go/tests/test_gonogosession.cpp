// Go/no-go's session: the count from a route by range, and the pad pressed
// by pointer and by keys in the real screen.
#include "../gonogosession.h"
#include "support/gameharness.h"
#include "support/items.h"
#include "support/screentest.h"
#include <QMap>
#include <QTest>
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

TEST_F(GoNoGoScreen, APressWithin100MsOfGreenIsStoredAsAnAnticipationAndStillAHit)
{
    // Every green pad pressed by Space, in turn 30 ms (too soon to have
    // seen it) and 250 ms after it shows; every red one held.
    GoNoGoSession *g = openGame<GoNoGoSession>("/games/go-no-go?wu=1&trials=16");
    ASSERT_TRUE(g);
    int fast = 0, slow = 0, greens = 0;
    QMap<int, int> pressedAfter; // trial -> ms
    for (int trial = 1; trial <= 16; ++trial) {
        for (int i = 0; i < 5000 && !(g->trial() == trial && !g->view().isEmpty()); ++i)
            gameClock()->advance(1);
        ASSERT_FALSE(g->view().isEmpty()) << trial;
        if (g->view() == "go") {
            const int after = greens++ % 2 ? 250 : 30;
            gameClock()->advance(after);
            QTest::keyClick(host.window(), Qt::Key_Space);
            pressedAfter.insert(trial, after);
            ++(after < 100 ? fast : slow);
        }
        for (int i = 0; i < 5000 && !g->view().isEmpty(); ++i)
            gameClock()->advance(1);
    }
    for (int i = 0; i < 100 && g->phase() != GameSession::Result; ++i)
        gameClock()->advance(50);
    ASSERT_EQ(g->phase(), GameSession::Result);
    ASSERT_GT(fast, 0) << "no green pad in 16 trials";

    const QJsonObject saved = host.data().sessions()->getSessions().last();
    const QJsonObject d = saved.value("details").toObject();
    EXPECT_EQ(d.value("anticipations").toInt(), fast);
    EXPECT_EQ(d.value("hits").toInt(), fast + slow); // anticipations stay hits
    EXPECT_EQ(d.value("falseAlarms").toInt(), 0);
    const QList<rt::TrialRow> rows = rt::trialsFromJson(host.data().sessions()->trialsOf(saved.value("id").toString()));
    ASSERT_EQ(rows.size(), 16);
    for (const rt::TrialRow &r : rows) {
        const bool pressed = pressedAfter.contains(r.trial);
        ASSERT_EQ(r.rtMs.has_value(), pressed) << r.trial;
        if (!pressed) {
            EXPECT_FALSE(r.anticipation) << r.trial;
            continue;
        }
        EXPECT_NEAR(*r.rtMs, pressedAfter.value(r.trial), 1.0) << r.trial;
        EXPECT_EQ(r.anticipation, pressedAfter.value(r.trial) < 100) << r.trial;
    }
}
