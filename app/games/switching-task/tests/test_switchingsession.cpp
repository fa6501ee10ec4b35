// Task switching's session: route parameters by their sets and range, a
// play saved with its trials, and keys answering as the buttons do.
#include "../switchingsession.h"
#include "support/gameharness.h"
#include "support/items.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

// Values outside a set or range must give the default. The trial counts 0 and -3 tell this apart
// from clamping, which would give 5 where 20 is wanted.
TEST(SwitchingSession, RouteParametersArePlayedWithinTheirSetsElseTheDefault)
{
    const struct {
        const char *stim, *diff, *trials;
        const char *wantStim, *wantDiff;
        int wantTrials;
    } cases[] = {{"num3", "hard", "15", "num3", "hard", 15},
                 {"letters", "easy", "30", "letters", "easy", 30},
                 {"emoji", "insane", "0", "mix", "medium", 20},
                 {"", "", "-3", "mix", "medium", 20}};
    for (const auto &c : cases) {
        // A new harness for each case keeps one case's settings out of the next.
        GameHarness h;
        auto g = h.open<SwitchingSession>({{"wu", "1"}, {"stimMode", c.stim}, {"diff", c.diff}, {"trials", c.trials}});
        EXPECT_EQ(g->phase(), GameSession::Playing);
        EXPECT_EQ(g->settings().stimMode, c.wantStim);
        EXPECT_EQ(g->settings().difficulty, c.wantDiff);
        EXPECT_EQ(g->settings().trials, c.wantTrials);
    }
}

TEST(SwitchingSession, APlaySavesItsRecordAndItsTrials)
{
    GameHarness h;
    auto g = h.open<SwitchingSession>({{"wu", "1"}, {"trials", "12"}, {"stimMode", "num2"}});
    ASSERT_TRUE(g->playToEnd());
    const QJsonObject saved = h.saved().value(0);
    // The mode text joins stimulus mode and trial count, so both parameters must have reached the
    // record.
    EXPECT_EQ(saved.value("mode").toString(), QString::fromUtf8("num2\u00b712t"));
    EXPECT_EQ(saved.value("errors").toInt(), 0);
    // The stored trials are read back by the saved session's id: one row for each of the 12
    // trials.
    EXPECT_EQ(rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId())).size(), 12);
}

namespace {
class SwitchingScreen : public ScreenTest {};
} // namespace

TEST_F(SwitchingScreen, KeysAndButtonsGiveTheSameAnswers)
{
    SwitchingSession *g = openGame<SwitchingSession>("/games/switching-task?wu=1&trials=10");
    ASSERT_TRUE(g);
    // Four of the ten trials, so the run can't end inside the loop. Even rounds click a button,
    // odd rounds press a key.
    for (int i = 0; i < 4; ++i) {
        // The stimulus comes 500 ms into the trial; an answer before that would have nothing to
        // judge.
        gameClock()->advance(500);
        ASSERT_TRUE(g->stimulusVisible());
        // The stimulus is drawn at random, so the right side is read from the engine.
        const bool left = g->engine()->current().correctLeft;
        const int before = g->hits();
        if (i % 2) {
            QTest::keyClick(host.window(), left ? Qt::Key_F : Qt::Key_Right);
        } else {
            QQuickItem *b = findVisible(host.window()->contentItem(), left ? "answer_left" : "answer_right");
            ASSERT_TRUE(b);
            // The click needs window coordinates, so the button's centre is mapped to the scene.
            const QPoint at = b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint();
            QTest::mousePress(host.window(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(host.window(), Qt::LeftButton, {}, at);
        }
        // One more hit proves that the input arrived and also that it meant the intended side.
        EXPECT_EQ(g->hits(), before + 1);
        // Lets the feedback run out so that the next round starts with a new trial.
        gameClock()->advance(350);
    }
}
