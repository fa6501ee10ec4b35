// The continuous performance test's session: no preset, STOP saves what is
// closed with the chosen duration on the card, and the box pressed by
// pointer and by keys in the real screen.
#include "../cptsession.h"
#include "support/gameharness.h"
#include "support/items.h"
#include "support/screentest.h"
#include <QTest>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(CptSession, StopSavesTheRunSoFarWithTheChosenDuration)
{
    GameHarness h("ru");
    auto g = h.open<CptSession>({{"wu", "1"}, {"minutes", "12"}});
    EXPECT_EQ(g->phase(), GameSession::Intro);
    g->openConfig();
    g->durationOptions()->choose("8");
    g->durationOptions()->choose("9"); // not a duration: nothing changes
    EXPECT_EQ(g->minutes(), 8);
    g->start();
    h.time.advance(30000);
    g->stopRun();
    ASSERT_EQ(g->phase(), GameSession::Result);
    const QJsonObject saved = h.saved().value(0);
    EXPECT_EQ(saved.value("mode").toString(), "8min");
    EXPECT_NEAR(saved.value("time_seconds").toDouble(), 30, 0.01);
    // The card's time is the duration chosen.
    EXPECT_EQ(g->resultFigures().value(1).toMap().value("value").toString(), ResultFigure::time(480).value);
    EXPECT_EQ(rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId())).size(),
              saved.value("details").toObject().value("n_targets").toInt()
                  + saved.value("details").toObject().value("n_nontargets").toInt());
}

namespace {
class CptScreen : public ScreenTest {};
} // namespace

TEST_F(CptScreen, TheBoxAndTheKeysPressAlike)
{
    CptSession *g = openGame<CptSession>("/games/cpt");
    ASSERT_TRUE(g);
    g->openConfig();
    g->start();
    int pressed = 0;
    for (int i = 0; i < 6; ++i) {
        for (int k = 0; k < 100 && g->letter().isEmpty(); ++k)
            gameClock()->advance(50);
        ASSERT_FALSE(g->letter().isEmpty());
        const int before = g->hits() + g->commissions();
        if (i % 2) {
            QTest::keyClick(host.window(), Qt::Key_Space);
        } else {
            QQuickItem *box = findVisible(host.window()->contentItem(), "cptBox");
            ASSERT_TRUE(box);
            const QPoint at = box->mapToScene(QPointF(box->width() / 2, box->height() / 2)).toPoint();
            QTest::mousePress(host.window(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(host.window(), Qt::LeftButton, {}, at);
        }
        EXPECT_EQ(g->hits() + g->commissions(), before + 1);
        pressed += 1;
        gameClock()->advance(1000);
    }
    EXPECT_EQ(pressed, 6);
}

TEST_F(CptScreen, PressesWithin100MsOfALetterAreStoredAsAnticipationsAndCountAsBefore)
{
    // Ten letters, each pressed by Space in turn 40 ms and 300 ms after it
    // shows (X too); then STOP.
    CptSession *g = openGame<CptSession>("/games/cpt");
    ASSERT_TRUE(g);
    click("introStart");
    click("configStart");
    ASSERT_EQ(g->phase(), GameSession::Playing);
    int fast = 0, fastOnLetters = 0, letters = 0;
    for (int i = 0; i < 10; ++i) {
        for (int k = 0; k < 3000 && g->letter().isEmpty(); ++k)
            gameClock()->advance(1);
        ASSERT_FALSE(g->letter().isEmpty()) << i;
        const bool soon = i % 2 == 0;
        gameClock()->advance(soon ? 40 : 300);
        const bool x = g->isX();
        QTest::keyClick(host.window(), Qt::Key_Space);
        fast += soon ? 1 : 0;
        fastOnLetters += soon && !x ? 1 : 0;
        letters += x ? 0 : 1;
        gameClock()->advance(1000); // past the trial's close
    }
    EXPECT_EQ(g->hits(), letters); // an anticipated letter is a hit as ever
    click("cptStop");
    ASSERT_EQ(g->phase(), GameSession::Result);
    const QJsonObject saved = host.data().sessions()->getSessions().last();
    const QJsonObject d = saved.value("details").toObject();
    EXPECT_EQ(d.value("hits").toInt(), letters);
    EXPECT_EQ(d.value("anticipations").toInt(), fast);
    const QList<rt::TrialRow> rows = rt::trialsFromJson(host.data().sessions()->trialsOf(saved.value("id").toString()));
    ASSERT_EQ(rows.size(), 10);
    int marked = 0, markedHits = 0;
    for (const rt::TrialRow &r : rows) {
        ASSERT_TRUE(r.rtMs) << r.trial;
        EXPECT_EQ(r.anticipation, *r.rtMs < 100) << r.trial;
        marked += r.anticipation ? 1 : 0;
        markedHits += r.anticipation && r.correct ? 1 : 0;
    }
    EXPECT_EQ(marked, fast);
    EXPECT_EQ(markedHits, fastOnLetters);
}
