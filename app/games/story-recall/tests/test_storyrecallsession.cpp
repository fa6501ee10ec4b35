// Story recall's session and screen: the phases in order with their
// countdowns, the record worked out by hand, and the recall field's keys.
#include "../storyrecallsession.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

// Walks one play through its stages by virtual time and compares the record with values computed
// here from the story's own keywords, so the test holds for whichever story is drawn.
TEST(StoryRecallSession, PhasesCountdownsAndTheRecord)
{
    GameHarness h("en");
    auto g = h.open<StoryRecallSession>({{"wu", "1"}});
    EXPECT_EQ(g->phase(), GameSession::Intro) << "the game reads no preset";
    g->start();
    ASSERT_EQ(g->stage(), "reading");
    const int read = g->story().readSeconds;
    EXPECT_EQ(g->remaining(), read);
    // The reading cannot be cut short.
    g->readyToRecall();
    g->done("x");
    EXPECT_EQ(g->stage(), "reading");
    // The extra 200 ms allows one more timer tick. It stays under a second, so the next stage
    // still shows its full 30.
    h.time.advance(read * 1000 + 200);
    ASSERT_EQ(g->stage(), "distractor1");
    EXPECT_EQ(g->remaining(), 30);
    // One right answer, one empty, one with the other operator's result.
    g->answer(QString::number(g->problem().answer()));
    g->answer("");
    const story::Problem p = g->problem();
    // Swapping the operator gives a wrong result unless the second number is 0, when a - b equals
    // a + b. The expected score is 2 in that case and 1 otherwise.
    g->answer(QString::number(p.op == u'+' ? p.a - p.b : p.a + p.b));
    EXPECT_EQ(g->distractorScore(), p.a - p.b == p.a + p.b ? 2 : 1);
    h.time.advance(30200);
    ASSERT_EQ(g->stage(), "recall1");
    // The first half of the keywords now, all of them after the pause.
    const QStringList keys = g->story().keywords;
    // The half rounds down: 7 keywords give 3.
    const QStringList firstHalf = keys.mid(0, keys.size() / 2);
    g->done(firstHalf.join(' '));
    ASSERT_EQ(g->stage(), "distractor2");
    EXPECT_EQ(g->remaining(), 90);
    g->readyToRecall();
    ASSERT_EQ(g->stage(), "recall2");
    g->done(keys.join(", "));
    ASSERT_EQ(h.saved().size(), 1);
    const QJsonObject s = h.saved().first();
    const int k = int(keys.size()), i = int(firstHalf.size());
    EXPECT_EQ(s.value("score").toInt(), 50 * (i + k));
    // Errors count only the keywords missing from the second recall, which had all of them,
    // although the first had half.
    EXPECT_EQ(s.value("errors").toInt(), 0);
    EXPECT_EQ(s.value("difficulty").toString(), "medium");
    EXPECT_EQ(s.value("mode").toString(), "standard");
    EXPECT_EQ(s.value("time_seconds").toDouble(), 0);
    const QJsonObject d = s.value("details").toObject();
    EXPECT_EQ(d.value("n_keywords").toInt(), k);
    EXPECT_EQ(d.value("immediate_recall_count").toInt(), i);
    EXPECT_EQ(d.value("delayed_recall_count").toInt(), k);
    // Retention is the later count over the first, to three decimals, and may exceed 1: 7 over 3
    // gives 2.333.
    EXPECT_DOUBLE_EQ(d.value("retention_rate").toDouble(), std::round(1000.0 * k / i) / 1000.0);
}

// An empty first recall leaves nothing to divide by, and the retention rate must then be 0. Each
// keyword missed in the second recall is an error, so the errors equal the keyword count.
TEST(StoryRecallSession, ReadyAtOnceAndEmptyRecallsScoreNothing)
{
    GameHarness h("ru");
    auto g = h.open<StoryRecallSession>();
    g->start();
    // The character is the Cyrillic small letter a, which tells Russian text from Latin.
    EXPECT_TRUE(g->story().text.contains(QChar(0x0430))) << "a Russian story for a Russian interface";
    h.time.advance(g->story().readSeconds * 1000 + 200);
    g->readyToRecall();
    g->done("");
    g->readyToRecall();
    g->done("");
    const QJsonObject d = h.saved().value(0).value("details").toObject();
    EXPECT_EQ(d.value("immediate_recall_count").toInt(), 0);
    EXPECT_EQ(d.value("retention_rate").toDouble(), 0.0);
    EXPECT_EQ(h.saved().value(0).value("errors").toInt(), d.value("n_keywords").toInt());
}

namespace {
class StoryRecallScreen : public ScreenTest {};
} // namespace

TEST_F(StoryRecallScreen, EnterIsANewLineAndCtrlEnterIsDone)
{
    StoryRecallSession *g = openGame<StoryRecallSession>("/games/story-recall");
    ASSERT_TRUE(g);
    click("introStart");
    click("configStart");
    ASSERT_EQ(g->stage(), "reading");
    gameClock()->advance(g->story().readSeconds * 1000 + 200);
    settle();
    click("storyReady");
    ASSERT_EQ(g->stage(), "recall1");
    QQuickItem *field = waitItem("storyRecall");
    ASSERT_TRUE(field);
    // The keys are sent to the window and not to the field, so the text arrives only if the field
    // already has the focus.
    QTest::keyClick(host.window(), Qt::Key_A);
    QTest::keyClick(host.window(), Qt::Key_Return);
    QTest::keyClick(host.window(), Qt::Key_B);
    settle();
    EXPECT_EQ(field->property("text").toString(), "a\nb");
    EXPECT_EQ(g->stage(), "recall1");
    // Control with Return ends the recall, where plain Return above added a line and left the
    // stage alone.
    QTest::keyClick(host.window(), Qt::Key_Return, Qt::ControlModifier);
    settle();
    EXPECT_EQ(g->stage(), "distractor2");
}
