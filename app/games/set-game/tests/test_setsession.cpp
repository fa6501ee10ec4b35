// Triples' session: the round preset checked against the row, and the
// stored record.
#include "../setsession.h"
#include "support/gameharness.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(SetSession, PresetsAndTheRecord)
{
    // The presets "0" and "7" are not in the row, so both must play the default six rounds.
    for (const auto &[value, rounds] : QList<QPair<QString, int>>{{"3", 3}, {"10", 10}, {"0", 6}, {"7", 6}}) {
        SCOPED_TRACE(value.toStdString());
        QList<double> draws;
        // Only the fractional part is kept, so every draw lies from 0 up to 1: i = 2 gives 1.236 -
        // 1 = 0.236. The list is the same for each case.
        for (int i = 0; i < 20000; ++i)
            draws << (i * 0.6180339887) - int(i * 0.6180339887);
        GameHarness h("en", draws, 0.37);
        auto g = h.open<SetSession>({{"wu", "1"}, {"trials", value}});
        ASSERT_EQ(g->phase(), GameSession::Playing);
        ASSERT_TRUE(g->playToEnd());
        const QJsonObject s = h.saved().value(0);
        EXPECT_EQ(s.value("difficulty").toString(), "medium");
        EXPECT_EQ(s.value("mode").toString(), QStringLiteral("%1t").arg(rounds));
        EXPECT_EQ(s.value("details").toObject().value("hits").toInt(), rounds);
        // The score is worked out with no errors, so the automatic play must not miss once.
        EXPECT_EQ(s.value("score").toInt(), triples::score(rounds, 0, s.value("time_seconds").toDouble()));
    }
}
