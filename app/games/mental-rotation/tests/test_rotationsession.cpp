// Mental rotation's session and screen: presets checked against the rows,
// the stored record, the option labels, and answers by key.
#include "../rotationsession.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

// Plays a whole game for each set of presets and reads the stored record. The difficulty "expert"
// falls back to easy, and 0 and 16 trials, which aren't among 5, 10 and 15, fall back to 10.
TEST(RotationSession, PresetsAndTheRecord)
{
    struct Case {
        QVariantMap params;
        const char *difficulty, *mode;
    };
    const QList<Case> cases = {
        {{}, "easy", "10t-3D"},
        {{{"diff", "hard"}, {"trials", "5"}}, "hard", "5t-3D"},
        {{{"diff", "expert"}, {"trials", "0"}}, "easy", "10t-3D"},
        {{{"diff", "medium"}, {"trials", "16"}}, "medium", "10t-3D"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        QList<double> draws;
        // Fractional parts of multiples of 0.618…: 0, 0.618, 0.236, 0.854 and so on. They are
        // spread over 0–1 and the same on each run.
        for (int i = 0; i < 3000; ++i)
            draws << (i * 0.6180339887) - int(i * 0.6180339887);
        GameHarness h("en", draws, 0.37);
        QVariantMap params = c.params;
        params.insert("wu", "1");
        auto g = h.open<RotationSession>(params);
        ASSERT_EQ(g->phase(), GameSession::Playing);
        ASSERT_TRUE(g->playToEnd());
        const QJsonObject s = h.saved().value(0);
        const QJsonObject d = s.value("details").toObject();
        EXPECT_EQ(s.value("difficulty").toString(), c.difficulty);
        EXPECT_EQ(s.value("mode").toString(), c.mode);
        // The run is expected to answer every trial rightly, whatever the difficulty.
        EXPECT_EQ(d.value("accuracy").toDouble(), 100);
        EXPECT_EQ(d.value("version").toString(), "3D");
        EXPECT_EQ(d.value("hits").toInt(), d.value("trials").toInt());
    }
}

TEST(RotationSession, DifficultyLabelsInTheInterfaceLanguage)
{
    GameHarness h("en");
    auto g = h.open<RotationSession>();
    // Rows come in the order easy, medium, hard, so 0 is easy and 2 is hard. The numbers in the
    // labels are the cube limits and the count of axes.
    EXPECT_EQ(g->difficultyOptions()->data(g->difficultyOptions()->index(0), OptionModel::LabelRole).toString(),
              QStringLiteral("Easy (4–5 cubes · 1D)"));
    EXPECT_EQ(g->difficultyOptions()->data(g->difficultyOptions()->index(2), OptionModel::LabelRole).toString(),
              QStringLiteral("Hard (6–8 cubes · 3D)"));
}

namespace {
// A name of its own for the shared screen fixture, so these tests form their own suite.
class RotationScreen : public ScreenTest {};
} // namespace

TEST_F(RotationScreen, NumberKeysAnswerAndTheFeedbackCaptionsTheMatch)
{
    RotationSession *g = openGame<RotationSession>("/games/mental-rotation");
    ASSERT_TRUE(g);
    // The introduction and the settings must both be left before the play begins and keys can
    // answer.
    click("introStart");
    click("configStart");
    ASSERT_EQ(g->phase(), GameSession::Playing);
    EXPECT_TRUE(item("rotationReference"));
    // Digit key codes are consecutive, so option index 0 is key 1, index 1 key 2.
    QTest::keyClick(host.window(), Qt::Key(Qt::Key_1 + g->engine()->problem().correct));
    EXPECT_EQ(g->hits(), 1);
    EXPECT_EQ(g->feedbackOption(), g->engine()->problem().correct);
    // Exactly the feedback time; the hit is counted at the key press, but the second trial waits
    // for this.
    gameClock()->advance(700);
    EXPECT_EQ(g->trial(), 2);
}
