// Gap filling's session and screen: route parameters within their sets,
// a run saved with its record, and answers by tap.
#include "../clozesession.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(ClozeSession, RouteParametersWithinTheirSetsAndTheRecord)
{
    // Spanish for a Russian player is taken as given. A target equal to the player's own language
    // falls back, here from English to Spanish, and 12 rounds, not among 8, 10 and 16, become 10.
    // An empty target gives English to a Hindi player.
    const struct {
        const char *lang, *target, *rounds, *difficulty;
    } cases[] = {{"ru", "es", "16", "es · 16"}, {"en", "en", "12", "es · 10"}, {"hi", "", "8", "en · 8"}};
    for (const auto &c : cases) {
        // A new harness for each case, so the first saved record is the one this case played.
        GameHarness h(c.lang);
        auto g = h.open<ClozeSession>({{"wu", "1"}, {"targetLang", c.target}, {"rounds", c.rounds}});
        ASSERT_TRUE(g->playToEnd());
        const QJsonObject saved = h.saved().value(0);
        EXPECT_EQ(saved.value("game_type").toString(), "cloze");
        EXPECT_EQ(saved.value("difficulty").toString(), QString::fromUtf8(c.difficulty));
        EXPECT_EQ(saved.value("mode").toString(), "");
        // One trial row is stored for each round played.
        EXPECT_EQ(rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId())).size(),
                  saved.value("details").toObject().value("rounds").toInt());
    }
}

namespace {
class ClozeScreen : public ScreenTest {};
} // namespace

TEST_F(ClozeScreen, APhraseWithItsGapAndFourWords)
{
    ClozeSession *g = openGame<ClozeSession>("/games/cloze?wu=1&targetLang=de");
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->prompt().contains("___"));
    ASSERT_EQ(g->options().size(), 4);
    // The session names the right option, so the test holds whichever sentence comes up.
    click("quizOption_" + QString::number(g->rightOption()));
    EXPECT_EQ(g->correct(), 1);
    EXPECT_EQ(g->chosen(), g->rightOption());
}
