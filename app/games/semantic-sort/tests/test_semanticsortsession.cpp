// Word sorting's session and screen: route parameters within their sets,
// a run saved with its record, and answers by key.
#include "../semanticsortsession.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(SemanticSortSession, RouteParametersWithinTheirSetsAndTheRecord)
{
    // In the second case both numbers are outside their sets, so 7 rounds become 15 and 4 topics
    // become 3. The third asks for "de" in a harness opened with "de" and expects "en" as the
    // target.
    const struct {
        const char *target, *rounds, *cats, *difficulty;
    } cases[] = {{"es", "10", "2", "es · 10 × 2"}, {"es", "7", "4", "es · 15 × 3"}, {"de", "20", "3", "en · 20 × 3"}};
    for (const auto &c : cases) {
        GameHarness h("de");
        auto g = h.open<SemanticSortSession>(
            {{"wu", "1"}, {"targetLang", c.target}, {"rounds", c.rounds}, {"cats", c.cats}});
        ASSERT_TRUE(g->playToEnd());
        const QJsonObject saved = h.saved().value(0);
        EXPECT_EQ(saved.value("difficulty").toString(), QString::fromUtf8(c.difficulty));
        // The run makes no mistakes, as the accuracy of 1.0 confirms, so the score equals the
        // number of rounds.
        EXPECT_EQ(saved.value("score").toDouble(), saved.value("details").toObject().value("rounds").toInt());
        EXPECT_EQ(saved.value("details").toObject().value("cats_per_round").toInt(), g->topicsPerRound());
        EXPECT_EQ(saved.value("details").toObject().value("accuracy").toDouble(), 1.0);
    }
}

namespace {
class SemanticSortScreen : public ScreenTest {};
} // namespace

TEST_F(SemanticSortScreen, TopicsAreShownByTheirTitlesAndKeysAnswer)
{
    SemanticSortSession *g = openGame<SemanticSortSession>("/games/semantic-sort?wu=1&cats=2");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->options().size(), 2);
    QQuickItem *first = item("quizOption_0");
    ASSERT_TRUE(first);
    // The options hold topic ids; the label must be the language's text for the id, not the id
    // itself.
    EXPECT_EQ(first->property("label").toString(),
              host.data().context().language->text("catVocab_" + g->options().first()));
    key(Qt::Key_2);
    // Key 2 picks the second option, index 1. Whether that is the right topic depends on the draw,
    // so only the sum of right and wrong answers is checked.
    EXPECT_EQ(g->chosen(), 1);
    EXPECT_EQ(g->correct() + g->wrong(), 1);
}
