// Number patterns' session: presets checked against the rows, and the
// record with a score below zero shown as stored.
#include "../patternsession.h"
#include "support/gameharness.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(PatternSession, PresetsAndTheRecord)
{
    struct Case {
        QVariantMap params;
        const char *difficulty, *mode;
    };
    for (const Case &c : QList<Case>{{{}, "easy", "10t"},
                                     {{{"diff", "hard"}, {"trials", "5"}}, "hard", "5t"},
                                     {{{"diff", "impossible"}, {"trials", "0"}}, "easy", "10t"},
                                     {{{"diff", "medium"}, {"trials", "-3"}}, "medium", "10t"}}) {
        SCOPED_TRACE(c.mode);
        GameHarness h("en", {}, 0.37);
        QVariantMap params = c.params;
        params.insert("wu", "1");
        auto g = h.open<PatternSession>(params);
        ASSERT_EQ(g->phase(), GameSession::Playing);
        ASSERT_TRUE(g->playToEnd());
        const QJsonObject s = h.saved().value(0);
        EXPECT_EQ(s.value("difficulty").toString(), c.difficulty);
        EXPECT_EQ(s.value("mode").toString(), c.mode);
        EXPECT_EQ(s.value("details").toObject().value("accuracy").toDouble(), 100);
    }
}

TEST(PatternSession, AllWrongStoresAndShowsMinus250)
{
    GameHarness h("en", {}, 0.37);
    auto g = h.open<PatternSession>({{"wu", "1"}});
    for (int t = 0; t < 10; ++t) {
        h.time.advance(500);
        g->choose((int(g->options().indexOf(g->answer())) + 1) % 4);
        h.time.advance(700);
    }
    ASSERT_EQ(g->phase(), GameSession::Result);
    EXPECT_EQ(h.saved().value(0).value("score").toInt(), -250);
    EXPECT_EQ(g->resultFigures().value(0).toMap().value("value").toString(), "-250");
}
