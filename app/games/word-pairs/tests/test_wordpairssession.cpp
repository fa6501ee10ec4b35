// Word pairs' session and screen: the record of a run with errors, the
// translation pairs' record, route parameters within their sets, and the
// two columns on screen.
#include "../wordpairssession.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

namespace {
// The right column keeps its own order, so a pair's right word is found by its text and not by the
// pair's index. The first row with that text wins; a word not on the board gives -1.
int rightIndexOf(const WordPairsSession &g, const QString &word)
{
    for (int i = 0; i < g.board().rights().size(); ++i)
        if (g.board().rights()[i].right == word)
            return i;
    return -1;
}
} // namespace

TEST(WordPairsSession, StudyTimePlusFifteenSecondsAnError)
{
    GameHarness h("en");
    auto g = h.open<WordPairsSession>({{"wu", "1"}});
    ASSERT_EQ(g->stage(), "memorize");
    ASSERT_EQ(g->total(), 10);
    // The test clock counts milliseconds: 62300 of them make 62.3 seconds of study.
    h.time.advance(62300);
    EXPECT_DOUBLE_EQ(g->studySeconds(), 62.3);
    g->check();
    h.time.advance(5000); // no clock while reconstructing
    EXPECT_DOUBLE_EQ(g->studySeconds(), 62.3);
    const auto &pairs = g->board().pairs();
    // Three wrong links, then every pair right (right word first once).
    for (int k = 0; k < 3; ++k) {
        // Left word 0 with the right word of pair 1 is a wrong link, and both ends are picked
        // again on each pass.
        g->selectLeft(0);
        g->selectRight(rightIndexOf(*g, pairs[1].right));
    }
    EXPECT_EQ(g->errors(), 3);
    // Here the right word waits for its left one, so this link is judged inside selectLeft; the
    // loop below has its links judged inside selectRight.
    g->selectRight(rightIndexOf(*g, pairs[0].right));
    g->selectLeft(0);
    for (int k = 1; k < pairs.size(); ++k) {
        g->selectLeft(k);
        g->selectRight(rightIndexOf(*g, pairs[k].right));
    }
    // The last right link ends the run by itself: nothing else is called before the record is
    // there.
    ASSERT_EQ(h.saved().size(), 1);
    const QJsonObject s = h.saved().first();
    // 10 pairs less 3 errors.
    EXPECT_EQ(s.value("score").toInt(), 7);
    // 62.3 seconds of study plus 3 errors of 15 seconds; the 5 seconds spent reconstructing are
    // not in it.
    EXPECT_DOUBLE_EQ(s.value("time_seconds").toDouble(), 107.3);
    EXPECT_EQ(s.value("difficulty").toString(), "10 pairs");
    EXPECT_EQ(s.value("errors").toInt(), 3);
    // The record's own mode stays empty; the mode is kept among the details.
    EXPECT_TRUE(s.value("mode").toString().isEmpty());
    const QJsonObject d = s.value("details").toObject();
    EXPECT_EQ(d.value("hits").toInt(), 7);
    EXPECT_EQ(d.value("pair_count").toInt(), 10);
    EXPECT_EQ(d.value("mode").toString(), "random");
}

TEST(WordPairsSession, MoreErrorsThanPairsScoresBelowZero)
{
    GameHarness h("en");
    auto g = h.open<WordPairsSession>({{"wu", "1"}, {"pairCount", "5"}});
    g->check();
    const auto &pairs = g->board().pairs();
    for (int k = 0; k < 7; ++k) {
        g->selectLeft(0);
        g->selectRight(rightIndexOf(*g, pairs[1].right));
    }
    for (int k = 0; k < pairs.size(); ++k) {
        g->selectLeft(k);
        g->selectRight(rightIndexOf(*g, pairs[k].right));
    }
    // 5 pairs less 7 errors, with no floor at zero. Without a saved record, value(0) gives an
    // empty object and a score of 0, so the test fails instead of crashing.
    EXPECT_EQ(h.saved().value(0).value("score").toInt(), -2);
}

TEST(WordPairsSession, RouteParametersWithinTheirSets)
{
    // Counts of 99, 26 and 0 lie outside 5 to 20 and fall back to 10. A target that is unknown or
    // equals the interface language is replaced, and random pairs ignore the target altogether.
    const struct {
        const char *language, *mode, *count, *target, *difficulty, *storedMode;
    } cases[] = {
        {"ru", "translation", "10", "en", "10 pairs · ru→en", "translation"},
        {"en", "translation", "15", "en", "15 pairs · en→es", "translation"},
        {"de", "translation", "99", "../../x", "10 pairs · de→en", "translation"},
        {"en", "anything", "26", "es", "10 pairs", "random"},
        {"en", "random", "0", "", "10 pairs", "random"},
    };
    for (const auto &c : cases) {
        // A new harness for each case, so that the first saved record is that case's own.
        GameHarness h(c.language);
        auto g =
            h.open<WordPairsSession>({{"wu", "1"}, {"mode", c.mode}, {"pairCount", c.count}, {"targetLang", c.target}});
        ASSERT_TRUE(g->playToEnd());
        const QJsonObject s = h.saved().value(0);
        EXPECT_EQ(s.value("difficulty").toString(), QString::fromUtf8(c.difficulty)) << c.mode << c.count;
        EXPECT_EQ(s.value("details").toObject().value("mode").toString(), c.storedMode);
    }
}

namespace {
class WordPairsScreen : public ScreenTest {};
} // namespace

TEST_F(WordPairsScreen, TheColumnsLinkWordsAndTheFiguresFollow)
{
    WordPairsSession *g = openGame<WordPairsSession>("/games/word-pairs?wu=1&pairCount=5");
    ASSERT_TRUE(g);
    click("studyCheck");
    ASSERT_EQ(g->stage(), "check");
    const auto &pairs = g->board().pairs();
    click("left_0");
    // The flash is a short animation on the real clock: watched as it
    // starts, so that a slow machine cannot miss it.
    QSignalSpy flash(item("left_0"), SIGNAL(flashingChanged()));
    click(QStringLiteral("right_%1").arg(rightIndexOf(*g, pairs[1].right)));
    EXPECT_EQ(g->errors(), 1);
    EXPECT_GE(flash.count(), 1) << "a wrong link flashes its words";
    EXPECT_TRUE(item("studyErrorsValue")->property("text").toString().contains("(+15"));
    click("left_0");
    click(QStringLiteral("right_%1").arg(rightIndexOf(*g, pairs[0].right)));
    // Only right links count as done: the wrong one before left the figure at zero.
    EXPECT_EQ(item("studyDoneValue")->property("text").toString(), "1/5");
}
