// The Simon task's session: it reads no preset, a play saves its record and
// trials, and keys answer as the buttons do in the real screen.
#include "../simonsession.h"
#include "core/virtualtime.h"
#include "shell/apphost.h"
#include "support/gameharness.h"
#include "support/items.h"
#include "support/screentest.h"
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

// The route asks for 5 trials, yet the session stays on the introduction and has read no
// parameter. The saved mode "10t" and the ten trial rows then show that the length came from the
// option row and not from the route.
TEST(SimonSession, APresetRouteOpensTheIntroductionAndAPlaySavesItsTrials)
{
    GameHarness h;
    auto g = h.open<SimonSession>({{"wu", "1"}, {"trials", "5"}});
    EXPECT_EQ(g->phase(), GameSession::Intro);
    EXPECT_TRUE(g->paramsRead().isEmpty());
    g->trialOptions()->choose("10");
    g->difficultyOptions()->choose("hard");
    g->openConfig();
    g->start();
    ASSERT_TRUE(g->playToEnd());
    const QList<QJsonObject> saved = h.saved();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].value("mode").toString(), "10t");
    EXPECT_EQ(saved[0].value("difficulty").toString(), "hard");
    const QList<rt::TrialRow> trials = rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId()));
    ASSERT_EQ(trials.size(), 10);
    // Only the colour at the start of the stimulus text decides the answer: blue is left and the
    // other colour is right, whatever follows it.
    for (const rt::TrialRow &t : trials)
        EXPECT_EQ(t.correctResponse, t.stimulus.startsWith("blue") ? "left" : "right") << t.stimulus.toStdString();
}

namespace {
class SimonScreen : public ScreenTest {};
} // namespace

TEST_F(SimonScreen, KeysAndButtonsGiveTheSameAnswers)
{
    SimonSession *g = openGame<SimonSession>("/games/simon");
    ASSERT_TRUE(g);
    QQuickWindow *w = host.window();
    g->trialOptions()->choose("10");
    g->openConfig();
    g->start();
    VirtualTime *vt = gameClock();
    for (int i = 0; i < 10; ++i) {
        // A turn takes 1100 + 350 = 1450 ms of virtual time. The first step must be long enough to
        // bring the stimulus on, and the last 350 ms after the tenth answer must be enough to
        // reach the result.
        vt->advance(1100);
        ASSERT_TRUE(g->stimulusVisible());
        const bool left = g->color() == "blue";
        const int before = g->hits();
        // Even turns answer by key and odd turns by mouse, so both ways in are tried in one play.
        if (i % 2 == 0) {
            QTest::keyClick(w, left ? Qt::Key_F : Qt::Key_Right);
        } else {
            QQuickItem *b = findVisible(w->contentItem(), left ? "answer_left" : "answer_right");
            ASSERT_TRUE(b);
            // Mouse events take window coordinates, so a point inside the button is mapped to the
            // scene first.
            const QPoint p = b->mapToScene(QPointF(44, 44)).toPoint();
            QTest::mousePress(w, Qt::LeftButton, {}, p);
            QTest::mouseRelease(w, Qt::LeftButton, {}, p);
        }
        EXPECT_EQ(g->hits(), before + 1) << i;
        vt->advance(350);
    }
    EXPECT_EQ(g->phase(), GameSession::Result);
}
