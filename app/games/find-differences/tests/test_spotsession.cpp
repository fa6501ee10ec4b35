// Spot the difference's session and screen: presets, the stored score (not
// clamped, as the card shows it), and taps on each scene.
#include "../spotsession.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

// The score is 50 per hit less 10 per error over eight rounds, so a clean run gives 8 × k × 50 =
// 400 × k, which is 800 for k = 2. The texts 0, 15 and x are not accepted counts and play as 3.
TEST(SpotSession, PresetsAndAScoreWorkedOutByHand)
{
    for (const auto &[value, k] : QList<QPair<QString, int>>{{"5", 5}, {"2", 2}, {"0", 3}, {"15", 3}, {"x", 3}}) {
        SCOPED_TRACE(value.toStdString());
        GameHarness h("en", {}, 0.37);
        QList<double> draws;
        // Keeping only the fraction of each multiple gives a fixed, well-spread run of values in
        // [0, 1), such as 0.236 for i = 2, so each run draws the same rounds.
        for (int i = 0; i < 3000; ++i)
            draws << (i * 0.6180339887) - int(i * 0.6180339887);
        h.random = ScriptedRandom(draws, 0.37);
        auto g = h.open<SpotSession>({{"wu", "1"}, {"diffCount", value}});
        ASSERT_EQ(g->phase(), GameSession::Playing);
        EXPECT_EQ(g->differences(), k);
        if (k == 5) {
            // Four taps on unchanged pictures: 50 × 40 − 10 × 4 = 1960.
            const spot::Round &r = g->engine()->current();
            int taps = 0;
            // At most five pictures differ, so four unchanged ones are found before the list ends.
            for (int i = 0; i < spot::kItems && taps < 4; ++i)
                if (!r.changed.contains(i)) {
                    g->tap(r.lower[i].at.x(), r.lower[i].at.y());
                    ++taps;
                }
            EXPECT_EQ(g->errors(), 4);
        }
        ASSERT_TRUE(g->playToEnd());
        const QJsonObject s = h.saved().value(0);
        EXPECT_EQ(s.value("difficulty").toString(), QStringLiteral("%1 diffs").arg(k));
        EXPECT_EQ(s.value("mode").toString(), "8t");
        EXPECT_EQ(s.value("details").toObject().value("hits").toInt(), 8 * k);
        EXPECT_EQ(s.value("score").toInt(), k == 5 ? 1960 : 400 * k);
    }
}

// Eight rounds of two differences give 800 points and the 170 errors take 1700, so -900 has to
// reach both the saved record and the result figure.
TEST(SpotSession, AScoreBelowZeroIsStoredAndShownAsItIs)
{
    GameHarness h("en", {}, 0.37);
    QList<double> draws;
    for (int i = 0; i < 3000; ++i)
        draws << (i * 0.7548776662) - int(i * 0.7548776662);
    h.random = ScriptedRandom(draws, 0.37);
    auto g = h.open<SpotSession>({{"wu", "1"}, {"diffCount", "2"}});
    const spot::Round &r = g->engine()->current();
    int same = 0;
    while (r.changed.contains(same))
        ++same;
    // Repeated taps on one unchanged picture each count as an error, and the round does not move
    // on, so the same position serves for all of them.
    for (int i = 0; i < 170; ++i)
        g->tap(r.lower[same].at.x(), r.lower[same].at.y());
    ASSERT_TRUE(g->playToEnd());
    const int stored = h.saved().value(0).value("score").toInt();
    EXPECT_EQ(stored, 50 * 16 - 10 * 170);
    EXPECT_EQ(g->resultFigures().value(0).toMap().value("value").toString(), QString::number(stored));
}

namespace {
class SpotScreen : public ScreenTest {};
} // namespace

TEST_F(SpotScreen, OnlyTheLowerSceneTakesTaps)
{
    SpotSession *g = openGame<SpotSession>("/games/find-differences");
    ASSERT_TRUE(g);
    click("introStart");
    click("configStart");
    ASSERT_EQ(g->phase(), GameSession::Playing);
    const spot::Round &r = g->engine()->current();
    int same = 0;
    while (r.changed.contains(same))
        ++same;
    // One changed and one unchanged picture are clicked above: had the upper scene taken taps, the
    // first would raise the found count and the second the errors. The same two pictures below
    // then move both counts.
    click("spotUpper_" + QString::number(r.changed[0]));
    click("spotUpper_" + QString::number(same));
    EXPECT_EQ(g->errors(), 0);
    EXPECT_EQ(g->foundCount(), 0);
    click("spotLower_" + QString::number(r.changed[0]));
    EXPECT_EQ(g->foundCount(), 1);
    click("spotLower_" + QString::number(same));
    EXPECT_EQ(g->errors(), 1);
}
