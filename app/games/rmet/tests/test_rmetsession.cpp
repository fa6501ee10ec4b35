// The eyes test's session and screen: the stored record, and answers by
// tap and by the number keys in the interface language.
#include "../rmetsession.h"
#include "data/rmet.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(RmetSession, TheRecordOfNineTrials)
{
    GameHarness h("zh", {}, 0.37);
    QList<double> draws;
    // Takes the fractional parts of multiples of 0.6180339887: 0, 0.618, 0.236, 0.854 and so on.
    // That gives 200 fixed values spread between 0 and 1, so the draw does not vary from run to
    // run.
    for (int i = 0; i < 200; ++i)
        draws << (i * 0.6180339887) - int(i * 0.6180339887);
    h.random = ScriptedRandom(draws, 0.37);
    auto g = h.open<RmetSession>({{"wu", "1"}});
    EXPECT_EQ(g->phase(), GameSession::Intro); // no preset is read
    g->openConfig();
    g->trialOptions()->choose("9");
    g->start();
    // The first answer wrong, the rest right.
    h.time.advance(2000);
    // Adding 1 modulo 4 gives a neighbouring option, which cannot be the right one; option 3 wraps
    // to 0.
    g->answer((g->rightOption() + 1) % 4);
    ASSERT_TRUE(g->playToEnd());
    const QJsonObject s = h.saved().value(0);
    const QJsonObject d = s.value("details").toObject();
    // Eight of nine are right, at 50 points each: 8 * 50 = 400. The accuracy below is 8 / 9
    // rounded to three places, 0.889.
    EXPECT_EQ(s.value("score").toInt(), 400);
    EXPECT_EQ(s.value("time_seconds").toDouble(), 0);
    EXPECT_EQ(s.value("difficulty").toString(), "medium");
    EXPECT_EQ(s.value("mode").toString(), "9t");
    EXPECT_EQ(s.value("errors").toInt(), 1);
    EXPECT_DOUBLE_EQ(d.value("accuracy").toDouble(), 0.889);
    EXPECT_EQ(d.value("n_trials").toInt(), 9);
    EXPECT_GT(d.value("mean_rt").toInt(), 0);
}

namespace {
// An empty subclass gives the screen tests their own suite name on the shared fixture.
class RmetScreen : public ScreenTest {};
} // namespace

TEST_F(RmetScreen, WordsInTheInterfaceLanguageAndTheNumberKeys)
{
    Open how;
    how.virtualTime = true;
    how.language = "de";
    open("/games/rmet", how);
    auto *g = qobject_cast<RmetSession *>(GameSession::find(host.window()->contentItem()));
    ASSERT_TRUE(g);
    click("introStart");
    click("configStart");
    ASSERT_EQ(g->phase(), GameSession::Playing);
    EXPECT_TRUE(item("rmetPicture"));
    const QString shown = item("rmetOption_0")->property("text").toString();
    EXPECT_EQ(shown, g->options().value(0));
    // The picture's English target must be absent from the options, which shows that the words
    // follow the interface language.
    EXPECT_FALSE(g->options().contains(data::rmet::items().value(g->expression()).target));
    // Options count from 0 and the keys from 1, so option 2 is chosen with the 3 key.
    QTest::keyClick(host.window(), Qt::Key(Qt::Key_1 + g->rightOption()));
    EXPECT_EQ(g->hits(), 1);
    EXPECT_EQ(g->chosen(), g->rightOption());
}
