// Spatial cueing's session: no preset, a play saved with its trials, and
// keys answering as the buttons do in the real screen.
#include "../posnersession.h"
#include "support/gameharness.h"
#include "support/items.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(PosnerSession, APresetRouteOpensTheIntroductionAndAPlaySavesItsTrials)
{
    GameHarness h;
    auto g = h.open<PosnerSession>({{"wu", "1"}, {"trials", "30"}});
    EXPECT_EQ(g->phase(), GameSession::Intro);
    g->openConfig();
    g->difficultyOptions()->choose("hard");
    g->trialOptions()->choose("10");
    g->start();
    ASSERT_TRUE(g->playToEnd());
    const QJsonObject saved = h.saved().value(0);
    EXPECT_EQ(saved.value("difficulty").toString(), "hard");
    EXPECT_EQ(saved.value("mode").toString(), "10t");
    EXPECT_TRUE(saved.value("details").toObject().contains("validity_effect_ms"));
    EXPECT_EQ(rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId())).size(), 10);
}

namespace {
class PosnerScreen : public ScreenTest {};
} // namespace

TEST_F(PosnerScreen, KeysAndButtonsGiveTheSameAnswers)
{
    PosnerSession *g = openGame<PosnerSession>("/games/posner");
    ASSERT_TRUE(g);
    g->openConfig();
    g->trialOptions()->choose("10");
    g->start();
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 100 && !g->stimulusVisible(); ++k)
            gameClock()->advance(50);
        ASSERT_TRUE(g->stimulusVisible());
        const QString side = g->side();
        const int before = g->hits();
        if (i % 2) {
            QTest::keyClick(host.window(), side == "left" ? Qt::Key_F : Qt::Key_Right);
        } else {
            QQuickItem *b = findVisible(host.window()->contentItem(), "answer_" + side);
            ASSERT_TRUE(b);
            const QPoint at = b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint();
            QTest::mousePress(host.window(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(host.window(), Qt::LeftButton, {}, at);
        }
        EXPECT_EQ(g->hits(), before + 1);
        gameClock()->advance(350);
    }
}
