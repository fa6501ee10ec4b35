// Proofreading's session and screen: the script by interface language,
// presets checked against what the screen offers, the record of a played
// grid, and taps on the grid.
#include "../proofreadingsession.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(ProofreadingSession, PresetsPlayTheGridTheScreenCouldOffer)
{
    struct Case {
        QVariantMap params;
        const char *language;
        const char *difficulty;
        const char *script;
    };
    const QList<Case> cases = {
        {{}, "en", "14x12", "latin"},
        {{}, "ru", "14x12", "cyrillic"},
        {{}, "zh", "14x12", "latin"},
        {{{"rows", "15"}, {"cols", "8"}, {"mode", "hanzi"}}, "en", "15x8", "hanzi"},
        {{{"rows", "14"}, {"mode", "digits"}}, "ru", "14x12", "digits"},
        {{{"rows", "0"}, {"cols", "16"}}, "en", "14x16", "latin"},
        {{{"rows", "100000"}, {"cols", "13"}, {"mode", "runes"}}, "en", "14x12", "latin"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.difficulty);
        GameHarness h(c.language, {}, 0.37);
        QVariantMap params = c.params;
        params.insert("wu", "1");
        auto g = h.open<ProofreadingSession>(params);
        ASSERT_EQ(g->phase(), GameSession::Playing);
        EXPECT_EQ(g->script(), c.script);
        const QStringList chars = proofreading::characters(c.script);
        EXPECT_TRUE(chars.contains(g->firstTarget()));
        ASSERT_TRUE(g->playToEnd());
        const QJsonObject s = h.saved().value(0);
        EXPECT_EQ(s.value("difficulty").toString(), c.difficulty);
        EXPECT_EQ(s.value("score").toInt(), g->targetCount());
        EXPECT_EQ(s.value("details").toObject().value("hits").toInt(), g->targetCount());
    }
}

TEST(ProofreadingSession, ErrorsCountApartFromTheScore)
{
    QList<double> draws;
    QRandomGenerator gen(5);
    for (int i = 0; i < 200; ++i)
        draws << gen.generateDouble();
    GameHarness h("en", draws, 0.37);
    auto g = h.open<ProofreadingSession>();
    g->openConfig();
    g->rowOptions()->choose("10");
    g->columnOptions()->choose("8");
    g->scriptOptions()->choose("digits");
    g->start();
    const proofreading::Grid &grid = g->engine()->grid();
    int other = 0;
    while (grid.targets.contains(other))
        ++other;
    g->tap(other);
    g->tap(other);
    h.time.advance(12500);
    ASSERT_TRUE(g->playToEnd());
    const QJsonObject s = h.saved().value(0);
    EXPECT_EQ(s.value("difficulty").toString(), "10x8");
    EXPECT_EQ(s.value("score").toInt(), grid.targets.size());
    EXPECT_EQ(s.value("errors").toInt(), 2);
    EXPECT_EQ(s.value("details").toObject().value("rows").toInt(), 10);
    EXPECT_EQ(s.value("details").toObject().value("cols").toInt(), 8);
    EXPECT_GT(s.value("time_seconds").toDouble(), 12.5);
    // The play again keeps the grid chosen.
    g->playAgain();
    EXPECT_EQ(g->rows(), 10);
    EXPECT_EQ(g->script(), "digits");
}

namespace {
class ProofreadingScreen : public ScreenTest {};
} // namespace

TEST_F(ProofreadingScreen, ATapFindsATargetOrFlashesRed)
{
    ProofreadingSession *g = openGame<ProofreadingSession>("/games/proofreading");
    ASSERT_TRUE(g);
    click("introStart");
    click("configStart");
    ASSERT_EQ(g->phase(), GameSession::Playing);
    const proofreading::Grid &grid = g->engine()->grid();
    EXPECT_EQ(item("proofTarget_0")->childItems().value(0)->property("text").toString(), grid.first);
    const int target = grid.targets.first();
    int other = 0;
    while (grid.targets.contains(other))
        ++other;
    click("cell_" + QString::number(target));
    EXPECT_EQ(g->found(), 1);
    EXPECT_EQ(item("proofFound")->property("text").toString(), QStringLiteral("1/%1").arg(grid.targets.size()));
    click("cell_" + QString::number(other));
    EXPECT_EQ(g->errors(), 1);
    EXPECT_EQ(g->engine()->flashing(), other);
}
