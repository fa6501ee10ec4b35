// The operation span's session: no preset, the letters of the interface
// language's keyboard, and judgments and the recall from the keyboard in
// the real screen.
#include "../ospansession.h"
#include "support/gameharness.h"
#include "support/items.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

// The route asks for set size 6, yet the session opens on its introduction with size 4, because it
// does not start on a preset. The size then has to be chosen in the configuration.
TEST(OspanSession, APresetRouteOpensTheIntroductionAndAGermanRunUsesLatinLetters)
{
    GameHarness h("de");
    auto g = h.open<OspanSession>({{"wu", "1"}, {"setSize", "6"}});
    EXPECT_EQ(g->phase(), GameSession::Intro);
    EXPECT_EQ(g->setSize(), 4);
    g->openConfig();
    g->setOptions()->choose("3");
    g->start();
    EXPECT_EQ(g->placeholder(), "A B C");
    ASSERT_TRUE(g->playToEnd());
    const QJsonObject saved = h.saved().value(0);
    EXPECT_EQ(saved.value("mode").toString(), "3-set");
    EXPECT_EQ(saved.value("score").toDouble(), 300 + 90);
    for (const QChar c : saved.value("details").toObject().value("letters").toString())
        EXPECT_TRUE(cspan::latinLetters().contains(QString(c)));
    // Three judgments and one recall make four rows.
    EXPECT_EQ(rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId())).size(), 4);
}

namespace {
class OspanScreen : public ScreenTest {};
} // namespace

// Plays a whole set of three through key events, so the screen's key handling and focus are tested
// along with the session.
TEST_F(OspanScreen, KeysJudgeAndEnterChecksTheRecall)
{
    OspanSession *g = openGame<OspanSession>("/games/ospan");
    ASSERT_TRUE(g);
    g->openConfig();
    g->setOptions()->choose("3");
    g->start();
    settle();
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(g->stage(), "eq");
        // The key is picked from the equation's own answer, so each judgment is right. Rounds 0
        // and 2 use the arrows, round 1 the letters.
        const bool right = g->engine()->equation().correct();
        // Y or ← says correct, N or → incorrect.
        QTest::keyClick(host.window(),
                        i % 2 ? (right ? Qt::Key_Y : Qt::Key_N) : (right ? Qt::Key_Left : Qt::Key_Right));
        EXPECT_EQ(g->mark(), "right");
        // These 1450 ms carry the run past the mark and the letter to the next equation, or to the
        // recall after the third.
        gameClock()->advance(350 + 1100);
        settle();
    }
    ASSERT_EQ(g->stage(), "recall");
    QQuickItem *field = waitItem("recallField");
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->hasActiveFocus());
    // The letters are typed in lower case with spaces between them, so full marks also show that
    // case does not matter.
    for (const QChar c : g->engine()->presented().join(' ').toLower())
        QTest::keyClick(host.window(), c.toLatin1());
    QTest::keyClick(host.window(), Qt::Key_Return);
    EXPECT_EQ(g->phase(), GameSession::Result);
    EXPECT_EQ(host.data().sessions()->getSessions().value(0).value("score").toDouble(), 390);
}
