// Targets' session: a preset opens the ready step with its settings, a play
// saves its record and its displays, and Space answers as the button does.
#include "../targetssession.h"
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

TEST(TargetsSession, APresetOpensTheReadyStepWithItsSettings)
{
    // The last two rows put the level just outside 1 to 10 and expect level 1. Mode and level fall
    // back separately: "joker" with "11" keeps the joker rule, and "x" with "0" gives the field
    // rule at level 1.
    const struct {
        const char *mode, *level;
        targets::Rule rule;
        int start;
    } cases[] = {{"joker", "4", targets::Rule::Joker, 4},
                 {"field", "10", targets::Rule::Field, 10},
                 {"x", "0", targets::Rule::Field, 1},
                 {"joker", "11", targets::Rule::Joker, 1}};
    for (const auto &c : cases) {
        // Each row gets its own harness, so no settings carry over from the row before.
        GameHarness h;
        auto g = h.open<TargetsSession>({{"wu", "1"}, {"mode", c.mode}, {"level", c.level}});
        EXPECT_EQ(g->phase(), GameSession::Playing);
        EXPECT_TRUE(g->waiting());
        EXPECT_EQ(g->settings().rule, c.rule) << c.mode;
        EXPECT_EQ(g->settings().startLevel, c.start) << c.level;
    }
}

TEST(TargetsSession, APlaySavesItsRecordAndPlayAgainOffersTheLevelReached)
{
    GameHarness h({}, {}, 0.0); // every display 0, 0, 0: a target each time
    // Level 9 leaves two levels to play. At ten displays a level, all of them hit, that gives 20
    // hits and 20 saved trials before the top level ends the run.
    auto g = h.open<TargetsSession>({{"wu", "1"}, {"level", "9"}});
    ASSERT_TRUE(g->playToEnd());
    const QList<QJsonObject> saved = h.saved();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].value("difficulty").toString(), "Level 10");
    EXPECT_EQ(saved[0].value("details").toObject().value("hits").toInt(), 20);
    EXPECT_EQ(rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId())).size(), 20);
    // The next play is offered from the level reached, 10, and not from the preset's 9.
    g->playAgain();
    EXPECT_EQ(g->settings().startLevel, 10);
}

namespace {
class TargetsScreen : public ScreenTest {};
} // namespace

TEST_F(TargetsScreen, SpaceAndTheButtonGiveTheSameAnswer)
{
    TargetsSession *g = openGame<TargetsSession>("/games/targets?wu=1");
    ASSERT_TRUE(g);
    QQuickWindow *w = host.window();
    VirtualTime *vt = gameClock();
    QTest::keyClick(w, Qt::Key_Space); // the ready step's START
    ASSERT_FALSE(g->waiting());
    vt->advance(500);
    int answered = 0;
    for (int i = 0; i < 40 && answered < 4; ++i) {
        // A display takes one outcome, so a press counts only while the squares are shown and no
        // feedback is up.
        if (g->stimulusVisible() && g->feedback().isEmpty()) {
            const int lives = g->lives();
            const int score = g->score();
            // Answers 0 and 2 go by Space, 1 and 3 by the button.
            if (answered % 2 == 0) {
                QTest::keyClick(w, Qt::Key_Space);
            } else {
                QQuickItem *b = findVisible(w->contentItem(), "targetButton");
                ASSERT_TRUE(b);
                const QPoint p = b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint();
                QTest::mousePress(w, Qt::LeftButton, {}, p);
                QTest::mouseRelease(w, Qt::LeftButton, {}, p);
            }
            // Either a hit (points) or a wrong press (a life): an outcome.
            EXPECT_TRUE(g->score() > score || g->lives() < lives || g->feedback() == "hit") << i;
            EXPECT_FALSE(g->feedback().isEmpty());
            ++answered;
        }
        // A step of 300 ms is shorter than even level 10's limit of 600 ms, so no display can open
        // and close between two looks. Forty steps bound the loop at 12 seconds of virtual time.
        vt->advance(300);
    }
    EXPECT_EQ(answered, 4);
}
