// The continuous performance test's session: no preset, STOP saves what is
// closed with the chosen duration on the card, and the box pressed by
// pointer and by keys in the real screen.
#include "../cptsession.h"
#include "support/gameharness.h"
#include "support/items.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(CptSession, StopSavesTheRunSoFarWithTheChosenDuration)
{
    GameHarness h("ru");
    auto g = h.open<CptSession>({{"wu", "1"}, {"minutes", "12"}});
    EXPECT_EQ(g->phase(), GameSession::Intro);
    g->openConfig();
    g->durationOptions()->choose("8");
    g->durationOptions()->choose("9"); // not a duration: nothing changes
    EXPECT_EQ(g->minutes(), 8);
    g->start();
    h.time.advance(30000);
    g->stopRun();
    ASSERT_EQ(g->phase(), GameSession::Result);
    const QJsonObject saved = h.saved().value(0);
    EXPECT_EQ(saved.value("mode").toString(), "8min");
    EXPECT_NEAR(saved.value("time_seconds").toDouble(), 30, 0.01);
    // The card's time is the duration chosen.
    EXPECT_EQ(g->resultFigures().value(1).toMap().value("value").toString(), ResultFigure::time(480).value);
    EXPECT_EQ(rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId())).size(),
              saved.value("details").toObject().value("n_targets").toInt()
                  + saved.value("details").toObject().value("n_nontargets").toInt());
}

namespace {
class CptScreen : public ScreenTest {};
} // namespace

TEST_F(CptScreen, TheBoxAndTheKeysPressAlike)
{
    CptSession *g = openGame<CptSession>("/games/cpt");
    ASSERT_TRUE(g);
    g->openConfig();
    g->start();
    int pressed = 0;
    for (int i = 0; i < 6; ++i) {
        for (int k = 0; k < 100 && g->letter().isEmpty(); ++k)
            gameClock()->advance(50);
        ASSERT_FALSE(g->letter().isEmpty());
        const int before = g->hits() + g->commissions();
        if (i % 2) {
            QTest::keyClick(host.window(), Qt::Key_Space);
        } else {
            QQuickItem *box = findVisible(host.window()->contentItem(), "cptBox");
            ASSERT_TRUE(box);
            const QPoint at = box->mapToScene(QPointF(box->width() / 2, box->height() / 2)).toPoint();
            QTest::mousePress(host.window(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(host.window(), Qt::LeftButton, {}, at);
        }
        EXPECT_EQ(g->hits() + g->commissions(), before + 1);
        pressed += 1;
        gameClock()->advance(1000);
    }
    EXPECT_EQ(pressed, 6);
}
