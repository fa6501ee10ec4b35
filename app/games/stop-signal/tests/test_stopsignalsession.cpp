// The stop signal's session: no preset, a play saved with its trials, and
// the GO button pressed by Space in the real screen.
#include "../stopsignalsession.h"
#include "support/gameharness.h"
#include "support/items.h"
#include "support/screentest.h"
#include <QTest>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(StopSignalSession, APresetRouteOpensTheIntroductionAndAPlaySavesItsRecord)
{
    GameHarness h;
    auto g = h.open<StopSignalSession>({{"wu", "1"}, {"trials", "10"}});
    EXPECT_EQ(g->phase(), GameSession::Intro);
    g->openConfig();
    g->difficultyOptions()->choose("hard");
    g->trialOptions()->choose("30");
    g->start();
    ASSERT_TRUE(g->playToEnd());
    const QJsonObject saved = h.saved().value(0);
    EXPECT_EQ(saved.value("game_type").toString(), "stop_signal");
    EXPECT_EQ(saved.value("difficulty").toString(), "hard");
    EXPECT_EQ(saved.value("mode").toString(), "30t");
    EXPECT_EQ(saved.value("errors").toInt(), 0);
    EXPECT_EQ(rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId())).size(), 30);
}

namespace {
class StopSignalScreen : public ScreenTest {};
} // namespace

TEST_F(StopSignalScreen, SpacePressesGo)
{
    StopSignalSession *g = openGame<StopSignalSession>("/games/stop-signal");
    ASSERT_TRUE(g);
    g->openConfig();
    g->start();
    for (int k = 0; k < 100 && g->view() != "go"; ++k)
        gameClock()->advance(50);
    ASSERT_EQ(g->view(), "go");
    QTest::keyClick(host.window(), Qt::Key_Space);
    EXPECT_EQ(g->hits() + g->falseAlarms(), 1);
    EXPECT_FALSE(g->mark().isEmpty());
}

TEST(StopSignalSession, TheRouteMayChooseTheTrackingDelayAndNothingElseDoes)
{
    const struct {
        const char *value;
        const char *selected;
    } cases[] = {{"tracking", "tracking"}, {"fixed", "fixed"},     {"", "fixed"},
                 {"Tracking", "fixed"},    {"tracking ", "fixed"}, {"<script>", "fixed"}};
    for (const auto &c : cases) {
        GameHarness h;
        auto g = h.open<StopSignalSession>({{"ssd", c.value}});
        EXPECT_EQ(g->phase(), GameSession::Intro) << c.value; // it never starts by itself
        QString chosen;
        for (const Option &o : g->ssdOptions()->options())
            if (o.selected)
                chosen = o.id;
        EXPECT_EQ(chosen, c.selected) << c.value;
        g->openConfig();
        g->start();
        ASSERT_TRUE(g->playToEnd());
        EXPECT_EQ(h.saved().value(0).value("details").toObject().value("ssd_mode").toString(), c.selected) << c.value;
    }
}

TEST_F(StopSignalScreen, ATrackingDelayChosenOnTheConfigurationFollowsThePlayersStops)
{
    // A person presses GO 300 to 440 ms after it shows, unless the ✋ came
    // first, then holds. The delay is worked out here from what was seen:
    // 250 ms (medium) to start, 50 more after each stop held, 50 less after
    // each failed one (a press that turned the box to ✗ on a stop trial).
    StopSignalSession *g = openGame<StopSignalSession>("/games/stop-signal");
    ASSERT_TRUE(g);
    click("introStart");
    click("ssd_tracking");
    click("trials_30");
    click("configStart");
    ASSERT_EQ(g->phase(), GameSession::Playing);
    int ssd = 250;
    QList<int> usedSsd;
    int failed = 0, held = 0, hits = 0;
    QList<int> stopTrials;
    for (int trial = 1; trial <= 30; ++trial) {
        for (int i = 0; i < 3000 && !(g->view() == "go" && g->trial() == trial); ++i)
            gameClock()->advance(1);
        ASSERT_EQ(g->view(), "go") << trial;
        const qint64 go = gameClock()->nowMs();
        const int answerAt = 300 + 20 * (trial % 8);
        while (gameClock()->nowMs() - go < answerAt && g->view() == "go")
            gameClock()->advance(1);
        if (g->view() == "stop") {
            EXPECT_NEAR(double(gameClock()->nowMs() - go), ssd, 1.0) << trial;
            stopTrials << trial;
            usedSsd << ssd;
            ++held;
            ssd = std::min(900, ssd + 50);
        } else {
            ASSERT_EQ(g->view(), "go") << trial;
            QTest::keyClick(host.window(), Qt::Key_Space);
            if (g->mark() == "wrong") { // a stop trial whose ✋ had not come yet
                stopTrials << trial;
                usedSsd << ssd;
                ++failed;
                ssd = std::max(50, ssd - 50);
            } else {
                EXPECT_EQ(g->mark(), "right") << trial;
                ++hits;
            }
        }
        for (int i = 0; i < 3000 && g->view() != "idle" && g->phase() == GameSession::Playing; ++i)
            gameClock()->advance(1);
    }
    for (int i = 0; i < 100 && g->phase() != GameSession::Result; ++i)
        gameClock()->advance(50);
    ASSERT_EQ(g->phase(), GameSession::Result);
    ASSERT_FALSE(stopTrials.isEmpty()) << "no stop trial in 30";

    const QJsonObject saved = host.data().sessions()->getSessions().last();
    const QJsonObject d = saved.value("details").toObject();
    EXPECT_EQ(saved.value("game_type").toString(), "stop_signal");
    EXPECT_EQ(d.value("ssd_mode").toString(), "tracking");
    EXPECT_EQ(d.value("hits").toInt(), hits);
    EXPECT_EQ(d.value("correct_stops").toInt(), held);
    double sum = 0;
    for (int s : usedSsd)
        sum += s;
    const double meanSsd = sum / usedSsd.size();
    EXPECT_NEAR(d.value("mean_ssd").toDouble(), meanSsd, 0.05);
    const double p = double(failed) / (failed + held);
    EXPECT_NEAR(d.value("p_respond_signal").toDouble(), p, 0.0005);

    // The go times as stored, the nth of them by the rank p × go trials.
    const QList<rt::TrialRow> rows = rt::trialsFromJson(host.data().sessions()->trialsOf(saved.value("id").toString()));
    ASSERT_EQ(rows.size(), 30);
    QList<double> goTimes;
    for (const rt::TrialRow &r : rows) {
        EXPECT_EQ(r.condition == "ss-stop", stopTrials.contains(r.trial)) << r.trial;
        if (r.condition == "ss-go" && r.rtMs)
            goTimes << *r.rtMs;
    }
    std::sort(goTimes.begin(), goTimes.end());
    if (failed > 0 && held > 0 && !goTimes.isEmpty()) {
        const qsizetype n = std::max<qsizetype>(1, qsizetype(std::ceil(p * goTimes.size() - 1e-9)));
        EXPECT_NEAR(d.value("ssrt_integration").toDouble(), std::round(goTimes[n - 1] - meanSsd), 1.0);
    } else {
        EXPECT_FALSE(d.contains("ssrt_integration"));
    }
    EXPECT_EQ(d.value("anticipations").toInt(), 0); // every press came 300 ms or more after GO
}
