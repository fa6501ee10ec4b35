// Lexical decision's session and screen: a scripted run with its counts
// and times worked out by hand, route parameters within their sets, and
// answers by key.
#include "../lexicaldecisionsession.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

namespace {
// Draws spread over [0, 1), so that the generator finds its ten fakes.
QList<double> spread()
{
    QList<double> out;
    for (int k = 1; k <= 4000; ++k)
        out.append(std::fmod(k * 0.6180339887, 1.0));
    return out;
}
} // namespace

TEST(LexicalDecisionSession, ScriptedRunOfTwentyCountsEveryAnswer)
{
    GameHarness h("ru", spread());
    auto g = h.open<LexicalDecisionSession>({{"wu", "1"}, {"targetLang", "de"}, {"trials", "20"}});
    ASSERT_EQ(g->rounds(), 20);
    int words = 0;
    // Every string is answered "Word" after 300 + 20 i ms: the words are
    // hits, the fakes false alarms. Pauses: 300 ms after a right answer,
    // 800 after a wrong one.
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(g->round(), i + 1);
        const bool word = g->rightOption() == 0;
        words += word;
        h.time.advance(300 + 20 * i);
        g->choose(0);
        g->choose(1); // a second answer to the same string is ignored
        EXPECT_EQ(g->chosen(), 0);
        h.time.advance(word ? 300 : 800);
    }
    EXPECT_EQ(words, 10);
    ASSERT_EQ(h.saved().size(), 1);
    const QJsonObject s = h.saved().first();
    const QJsonObject d = s.value("details").toObject();
    EXPECT_EQ(s.value("game_type").toString(), "lexical_decision");
    EXPECT_EQ(s.value("difficulty").toString(), QString::fromUtf8("de · 20"));
    EXPECT_EQ(s.value("score").toInt(), 10);
    EXPECT_EQ(s.value("errors").toInt(), 10);
    // 20 answers summing 20 · 300 + 20 · 190 = 9800 ms, 10 · 300 + 10 · 800 ms of feedback.
    EXPECT_DOUBLE_EQ(s.value("time_seconds").toDouble(), 20.8);
    EXPECT_EQ(d.value("trials").toInt(), 20);
    EXPECT_EQ(d.value("hits").toInt(), 10);
    EXPECT_EQ(d.value("false_alarms").toInt(), 10);
    EXPECT_EQ(d.value("misses").toInt(), 0);
    EXPECT_EQ(d.value("correct_rejections").toInt(), 0);
    EXPECT_DOUBLE_EQ(d.value("accuracy").toDouble(), 0.5);
    EXPECT_EQ(d.value("mean_rt_ms").toInt(), 490);
    EXPECT_EQ(d.value("target_lang").toString(), "de");
}

TEST(LexicalDecisionSession, RouteParametersWithinTheirSets)
{
    const struct {
        const char *language, *target, *trials, *difficulty;
    } cases[] = {{"en", "en", "40", "es · 40"},
                 {"ru", "ru", "0", "en · 30"},
                 {"ru", "../x", "-5", "en · 30"},
                 {"de", "zh", "1000", "zh · 30"},
                 {"hi", "hi", "30", "en · 30"}};
    for (const auto &c : cases) {
        GameHarness h(c.language, spread());
        auto g = h.open<LexicalDecisionSession>({{"wu", "1"}, {"targetLang", c.target}, {"trials", c.trials}});
        ASSERT_TRUE(g->playToEnd());
        const QJsonObject s = h.saved().value(0);
        EXPECT_EQ(s.value("difficulty").toString(), QString::fromUtf8(c.difficulty)) << c.target << c.trials;
        const QJsonObject d = s.value("details").toObject();
        EXPECT_EQ(d.value("hits").toInt() + d.value("correct_rejections").toInt(), s.value("score").toInt());
    }
}

namespace {
class LexicalDecisionScreen : public ScreenTest {};
} // namespace

TEST_F(LexicalDecisionScreen, KeysAnswerAndTheCardShowsTheVerdict)
{
    LexicalDecisionSession *g = openGame<LexicalDecisionSession>("/games/lexical-decision?wu=1&trials=20");
    ASSERT_TRUE(g);
    QQuickItem *prompt = item("ldPrompt");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->property("text").toString(), g->prompt());
    const bool word = g->rightOption() == 0;
    key(word ? Qt::Key_J : Qt::Key_F); // the wrong answer
    EXPECT_EQ(g->wrong(), 1);
    // The card fades to red within the feedback.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return item("ldCard")->property("color").value<QColor>() == QColor("#f43f5e"); }, 400));
    key(Qt::Key_Left); // ignored during the feedback
    EXPECT_EQ(g->correct() + g->wrong(), 1);
}
