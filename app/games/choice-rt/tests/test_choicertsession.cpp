// Choice reaction time's session: route parameters validated by range, a
// play's per-trial record saved beside it, and answers by key and by the
// pad reaching the same code in the real screen.
#include "../choicertsession.h"
#include "core/virtualtime.h"
#include "shell/apphost.h"
#include "support/gameharness.h"
#include "support/items.h"
#include "support/screentest.h"
#include <QFile>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(ChoiceRtSession, RouteParametersArePlayedAsGivenWithinTheirRangeElseTheDefault)
{
    const struct {
        const char *trials;
        const char *mode;
        int wantTrials;
        choicert::Mode wantMode;
    } cases[] = {
        {"15", "2dir", 15, choicert::Mode::TwoDirections}, // a programme's step
        {"30", "4dir", 30, choicert::Mode::FourDirections},
        {"5", "", 5, choicert::Mode::FourDirections},
        {"100", "x", 100, choicert::Mode::FourDirections},
        {"0", "2dir", 20, choicert::Mode::TwoDirections}, // would end at once
        {"-5", "2dir", 20, choicert::Mode::TwoDirections},
        {"100000", "2dir", 20, choicert::Mode::TwoDirections}, // would never end
        {"abc", "2dir", 20, choicert::Mode::TwoDirections},
    };
    for (const auto &c : cases) {
        GameHarness h;
        auto g = h.open<ChoiceRtSession>({{"wu", "1"}, {"trials", c.trials}, {"mode", c.mode}});
        EXPECT_EQ(g->phase(), GameSession::Playing) << c.trials;
        EXPECT_EQ(g->settings().trials, c.wantTrials) << c.trials;
        EXPECT_EQ(g->settings().mode, c.wantMode) << c.mode;
    }
}

TEST(ChoiceRtSession, APlaySavesItsRecordAndEveryTrialBesideIt)
{
    GameHarness h;
    auto g = h.open<ChoiceRtSession>({{"wu", "1"}, {"trials", "15"}, {"mode", "2dir"}});
    ASSERT_TRUE(g->playToEnd());
    const QList<QJsonObject> saved = h.saved();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].value("mode").toString(), "15t-2dir");
    EXPECT_EQ(saved[0].value("details").toObject().value("hits").toInt(), 15);
    const QString id = saved[0].value("id").toString();
    EXPECT_EQ(g->savedSessionId(), id);
    const QList<rt::TrialRow> trials = rt::trialsFromJson(h.sessions->trialsOf(id));
    ASSERT_EQ(trials.size(), 15);
    for (const rt::TrialRow &t : trials) {
        EXPECT_TRUE(t.correct);
        EXPECT_EQ(t.response, t.correctResponse);
        EXPECT_TRUE(t.correctResponse == "left" || t.correctResponse == "right");
    }
    // The card's tokens are those the save credited.
    EXPECT_EQ(g->tokensCredited(), h.tokens->getTokens(*h.profile.profileId));

    // The card's CSV holds this play's trials as stored, each led by its
    // session; a file that cannot be written says so.
    EXPECT_EQ(g->trialsSaved(), 15);
    QTemporaryDir dir;
    const QString file = dir.filePath("trials.csv");
    const QVariantMap r = g->exportTrials(QUrl::fromLocalFile(file).toString());
    ASSERT_TRUE(r.value("ok").toBool()) << r.value("error").toString().toStdString();
    EXPECT_EQ(r.value("count").toInt(), 15);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 16);
    for (int i = 1; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith(id + ",choice_rt,")) << lines[i].toStdString();
    // Each row carries its session's profile, difficulty, mode and build
    // after the older columns, and the codebook lies beside the file.
    const QJsonObject stored = h.sessions->getSessions().last();
    const QString tail = QStringList{stored.value("profile_id").toString(), stored.value("person").toString(),
                                     stored.value("difficulty").toString(), stored.value("mode").toString(),
                                     stored.value("app_version").toString()}
                             .join(',');
    EXPECT_FALSE(stored.value("app_version").toString().isEmpty());
    for (int i = 1; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].contains("," + tail + ",")) << lines[i].toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("trials.codebook.csv")));
    const QVariantMap bad = g->exportTrials(dir.filePath("missing/trials.csv"));
    EXPECT_FALSE(bad.value("ok").toBool());
    EXPECT_FALSE(bad.value("error").toString().isEmpty());
}

namespace {
class ChoiceRtScreen : public ScreenTest {};
} // namespace

TEST_F(ChoiceRtScreen, KeysAndThePadGiveTheSameAnswers)
{
    ChoiceRtSession *g = openGame<ChoiceRtSession>("/games/choice-rt?wu=1&mode=4dir&trials=10");
    ASSERT_TRUE(g);
    QQuickWindow *w = host.window();
    VirtualTime *vt = gameClock();
    ASSERT_TRUE(vt);
    const QHash<QString, Qt::Key> keys{
        {"left", Qt::Key_F}, {"right", Qt::Key_J}, {"up", Qt::Key_Up}, {"down", Qt::Key_Down}};
    // Five trials by key (the arrow's own key or F / J), then five by the pad.
    for (int i = 0; i < 10; ++i) {
        vt->advance(1800); // past any foreperiod
        ASSERT_TRUE(g->stimulusVisible());
        const QString dir = g->direction();
        const int before = g->hits();
        if (i < 5) {
            QTest::keyClick(w, keys.value(dir));
        } else {
            QQuickItem *pad = findVisible(w->contentItem(), "pad_" + dir);
            ASSERT_TRUE(pad) << dir.toStdString();
            QTest::mousePress(w, Qt::LeftButton, {}, pad->mapToScene(QPointF(32, 32)).toPoint());
            QTest::mouseRelease(w, Qt::LeftButton, {}, pad->mapToScene(QPointF(32, 32)).toPoint());
        }
        EXPECT_EQ(g->hits(), before + 1) << i;
        vt->advance(350);
    }
    EXPECT_EQ(g->phase(), GameSession::Result);
    EXPECT_EQ(g->errors(), 0);
}
