// Response inhibition under virtual time and a scripted random source:
// go/no-go and stop-signal runs with their tallies and records worked out
// by hand, one outcome per trial when a press meets the window's end, the
// alternation of mixed runs, and the stop-signal reaction time estimate.
#include "core/inhibitiontask.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::inhibition;
using kelvara::test::ScriptedRandom;

namespace {
struct Rig {
    VirtualTime time;
    std::unique_ptr<TimerHost> timers = time.makeTimers();
    ScriptedRandom random;
    Engine engine{*timers, time, random, nullptr};
    int finished = 0;
    explicit Rig(QList<double> u, double rest = 0.5) : random(std::move(u), rest) {}
    void start(const Settings &s)
    {
        engine.start(s, {}, [this] { ++finished; });
    }
    void runOut()
    {
        for (int i = 0; i < 1000 && !finished; ++i)
            time.advance(50);
    }
};
} // namespace

TEST(Inhibition, GoNoGoWithoutATapMissesEveryGoAndHoldsEveryNoGo)
{
    // Stimuli: go, nogo, go, go (U 0.1, 0.8, 0.2, 0.3); every interval 0.5
    // (600 + 200 ms).
    Rig rig({0.1, 0.5, 0.8, 0.5, 0.2, 0.5, 0.3, 0.5});
    rig.start({Screen::GoNoGo, Mode::GoNoGo, "medium", 4});
    rig.time.advance(799);
    EXPECT_EQ(rig.engine.view(), "");
    rig.time.advance(1);
    EXPECT_EQ(rig.engine.view(), "go");
    rig.runOut();
    ASSERT_EQ(rig.finished, 1);
    const Tallies &t = rig.engine.tallies();
    EXPECT_EQ(t.misses, 3);
    EXPECT_EQ(t.correctRejections, 1);
    EXPECT_EQ(t.hits + t.falseAlarms, 0);
    const GameRecord r = rig.engine.record();
    EXPECT_EQ(r.score, 0);
    EXPECT_EQ(r.errors, 3);
    EXPECT_EQ(r.difficulty, "4 trials");
    EXPECT_EQ(r.mode, "classic");
    // The mode names no count: the run's count is stored on its own.
    EXPECT_EQ(r.toJson("go_no_go").value("run_trials").toInt(), 4);
    EXPECT_EQ(r.details.value("accuracy").toInt(), 25); // the no-go share
    // 0.8 s, then 1.1 s of stimulus and 0.8 s of interval a trial.
    EXPECT_NEAR(r.timeSeconds, 0.8 + 4 * 1.9, 0.051);
}

TEST(Inhibition, GoNoGoTapsCountOnceAndTheStimulusStaysToTheWindowsEnd)
{
    Rig rig({0.1, 0.5, 0.8, 0.5});
    rig.start({Screen::GoNoGo, Mode::GoNoGo, "medium", 2});
    rig.time.advance(800 + 300);
    EXPECT_TRUE(rig.engine.press(rig.time.nowMs())); // a hit in 300 ms
    EXPECT_FALSE(rig.engine.press(rig.time.nowMs()));
    EXPECT_EQ(rig.engine.view(), "go"); // still shown
    rig.time.advance(800);
    EXPECT_EQ(rig.engine.view(), "");                 // blank from the window's end
    EXPECT_FALSE(rig.engine.press(rig.time.nowMs())); // between stimuli
    rig.time.advance(800);                            // the interval: 600 + 400 × 0.5
    EXPECT_EQ(rig.engine.view(), "nogo");
    EXPECT_TRUE(rig.engine.press(rig.time.nowMs())); // a false alarm
    rig.runOut();
    const GameRecord r = rig.engine.record();
    EXPECT_EQ(r.score, 0); // 10 - 10
    EXPECT_EQ(r.details.value("avgRT").toInt(), 300);
    EXPECT_EQ(rig.engine.tallies().falseAlarms, 1);
}

TEST(Inhibition, AStopSignalTrialHasOneOutcomeWhoeverComesFirst)
{
    // Medium: stop share 0.3, delay 250 ms, window 1100 ms; foreperiod
    // 700 + 700 U. Trials: go (U 0.5), stop (0.1), go (0.9), each with a
    // 700 ms foreperiod.
    Rig rig({0.5, 0.0, 0.1, 0.0, 0.9, 0.0});
    rig.start({Screen::StopSignal, Mode::StopSignal, "medium", 3});
    EXPECT_EQ(rig.engine.view(), "idle");
    EXPECT_FALSE(rig.engine.press(rig.time.nowMs())); // in the foreperiod: ignored
    rig.time.advance(700 + 1099);
    EXPECT_TRUE(rig.engine.press(rig.time.nowMs())); // a hit just inside the window
    EXPECT_EQ(rig.engine.mark(), "right");
    rig.time.advance(600 + 700 + 100);
    EXPECT_EQ(rig.engine.view(), "go");              // the stop signal is not shown yet
    EXPECT_TRUE(rig.engine.press(rig.time.nowMs())); // a failed stop all the same
    EXPECT_EQ(rig.engine.mark(), "wrong");
    // The last go trial's window ends first: a miss, and the press that
    // comes at that very moment adds nothing.
    rig.time.advance(600 + 700 + 1100);
    EXPECT_FALSE(rig.engine.press(rig.time.nowMs()));
    rig.runOut();
    ASSERT_EQ(rig.finished, 1);
    const Tallies &t = rig.engine.tallies();
    EXPECT_EQ(t.hits, 1);
    EXPECT_EQ(t.falseAlarms, 1);
    EXPECT_EQ(t.misses, 1);
    EXPECT_EQ(t.correctRejections, 0);
    const GameRecord r = rig.engine.record();
    // 50 - 120 - 109.9: clamped at 0; the failed stop's time is no hit time.
    EXPECT_EQ(r.score, 0);
    EXPECT_EQ(r.details.value("mean_rt").toInt(), 1099);
    EXPECT_EQ(r.details.value("correct_stops").toInt(), 0);
    EXPECT_FALSE(r.details.contains("ssrt_integration_ms")); // far too few trials
    EXPECT_EQ(rig.engine.trials()->log().size(), 3);
}

TEST(Inhibition, TheStopSignalFollowsItsDelayAndAWithheldStopIsRight)
{
    Rig rig({0.1, 0.0});
    rig.start({Screen::StopSignal, Mode::StopSignal, "easy", 1});
    rig.time.advance(700 + 379);
    EXPECT_EQ(rig.engine.view(), "go");
    rig.time.advance(1);
    EXPECT_EQ(rig.engine.view(), "stop");
    rig.time.advance(1300 - 380);
    EXPECT_EQ(rig.engine.mark(), "right");
    EXPECT_EQ(rig.engine.tallies().correctRejections, 1);
}

TEST(Inhibition, MixedRunsAlternateGoNoGoFirstAndStoreTheirOwnType)
{
    Rig rig({}, 0.5);
    rig.start({Screen::Inhibition, Mode::Mixed, "hard", 6});
    QStringList kinds;
    for (int i = 0; i < 4000 && !rig.finished; ++i) {
        rig.time.advance(25);
        const rt::TrialEngine *t = rig.engine.trials();
        if (t->state() == rt::TrialEngine::State::Open && (kinds.isEmpty() || kinds.size() < t->trial()))
            kinds << t->current().condition.section('-', 0, 0);
    }
    ASSERT_EQ(rig.finished, 1);
    EXPECT_EQ(kinds, QStringList({"gng", "ss", "gng", "ss", "gng", "ss"}));
    const GameRecord r = rig.engine.record();
    EXPECT_EQ(r.mode, "6t-mixed");
    EXPECT_EQ(r.details.value("submode").toString(), "mixed");
    // U 0.5: every trial is a go trial (go share 0.7, stop share 0.35),
    // all missed: 6 × −5.
    EXPECT_EQ(r.details.value("misses").toInt(), 6);
    EXPECT_EQ(r.details.value("correctRej").toInt(), 0);
    EXPECT_EQ(r.score, -30);
    // Its stop-signal trials use the fixed delay; none was a stop trial.
    EXPECT_EQ(r.details.value("ssd_mode").toString(), "fixed");
    EXPECT_EQ(r.details.value("p_respond_signal").toDouble(), 0);
    EXPECT_FALSE(r.details.contains("ssrt_integration"));
}

TEST(Inhibition, TheIntegrationEstimateOfTheStopSignalReactionTime)
{
    // Twelve go trials (one omitted, counted as the slowest, 640), eight
    // stop trials of which two were answered: p = 0.25, rank ceil(3) = 3.
    QList<std::optional<double>> go{400, 420, 450, 470, 480, 500, 520, 540, 560, 600, 640, std::nullopt};
    EXPECT_DOUBLE_EQ(*integrationSsrt(go, 8, 2, 250), 450 - 250);
    // p = 0.5: rank 6.
    EXPECT_DOUBLE_EQ(*integrationSsrt(go, 8, 4, 250), 500 - 250);
    // 9 of 14 stops failed over 42 go trials (10, 20, ... 420 ms): rank
    // 9 × 42 / 14 = 27 exactly, where 9 / 14 × 42 in floating point is a
    // hair above 27 and its ceiling 28.
    QList<std::optional<double>> many;
    for (int i = 1; i <= 42; ++i)
        many << 10.0 * i;
    EXPECT_DOUBLE_EQ(*integrationSsrt(many, 14, 9, 100), 270 - 100);
    // No estimate: too few stop trials, too few go answers, or all or none
    // of the stops answered.
    EXPECT_FALSE(integrationSsrt(go, 4, 2, 250));
    EXPECT_FALSE(integrationSsrt(go.mid(0, 9), 8, 2, 250));
    EXPECT_FALSE(integrationSsrt(go, 8, 0, 250));
    EXPECT_FALSE(integrationSsrt(go, 8, 8, 250));
}

TEST(Inhibition, TheTrackingDelayStepsBy50MsWithinItsRange)
{
    // The delay before, whether the stop succeeded, the delay after.
    const struct {
        int before;
        bool stopped;
        int after;
    } cases[] = {{250, true, 300}, {250, false, 200}, {880, true, 900}, {900, true, 900},
                 {90, false, 50},  {50, false, 50},   {50, true, 100},  {900, false, 850}};
    for (const auto &c : cases)
        EXPECT_EQ(nextTrackingSsd(c.before, c.stopped), c.after) << c.before << (c.stopped ? " stopped" : " failed");
}

TEST(Inhibition, TheIntegrationEstimateWithTheMeanDelay)
{
    using Go = QList<std::optional<double>>;
    const Go twelve{400, 420, 450, 470, 480, 500, 520, 540, 560, 600, 640, std::nullopt};
    const Go ten{300, 310, 320, 330, 340, 350, 360, 370, 380, 390};
    const struct {
        const char *why;
        Go go;
        int stops, failed;
        double meanSsd;
        std::optional<double> expected;
    } cases[] = {
        // p = 2/8 over 12 go trials: n = 3, the 3rd fastest 450, less 275.
        {"quarter", twelve, 8, 2, 275, 450 - 275},
        // p = 4/8: n = 6, 500.
        {"half", twelve, 8, 4, 262.5, 500 - 262.5},
        // p = 7/8: n = ceil(10.5) = 11, 640; the omission is the slowest
        // (640) and would be the 12th.
        {"most", twelve, 8, 7, 300, 640 - 300},
        // p = 3/10 over 10: n = 3 exactly (320), not 4.
        {"whole rank", ten, 10, 3, 200, 320 - 200},
        // p = 1/3 over 10: n = ceil(3.33) = 4, 330.
        {"third", ten, 3, 1, 250, 330 - 250},
        // Two omissions take the slowest answer: 300, 500, 500, 500; p =
        // 3/4, n = 3: 500.
        {"omissions", Go{500, std::nullopt, std::nullopt, 300}, 4, 3, 100, 500 - 100},
        // Defined for few trials too: one go answer, one of two stops failed.
        {"one go", Go{410}, 2, 1, 300, 410 - 300},
        // No estimate: no stop answered, every stop answered, no go answer,
        // no stop trial.
        {"none failed", ten, 8, 0, 250, std::nullopt},
        {"all failed", ten, 8, 8, 250, std::nullopt},
        {"no go answer", Go{std::nullopt, std::nullopt}, 4, 2, 250, std::nullopt},
        {"no stop trial", ten, 0, 0, 0, std::nullopt},
    };
    for (const auto &c : cases) {
        const auto got = integrationSsrtMeanSsd(c.go, c.stops, c.failed, c.meanSsd);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.why;
        if (got)
            EXPECT_DOUBLE_EQ(*got, *c.expected) << c.why;
    }
}

namespace {
// A stop-signal run on "medium" (fixed delay 250 ms, window 1100 ms,
// feedback 600 ms) whose trials are drawn as scripted, each foreperiod
// 700 ms: stop, stop, stop, go, stop. The player holds the 1st, 3rd and
// 5th stop, presses 20 ms after the ✋ on the 2nd and 400 ms after GO on
// the go trial. Returns the delays at which the ✋ was seen.
QList<int> playFiveTrials(Rig &rig, SsdMode mode)
{
    Settings s{Screen::StopSignal, Mode::StopSignal, "medium", 5};
    s.ssdMode = mode;
    rig.start(s);
    QList<int> seen;
    for (int trial = 1; trial <= 5; ++trial) {
        for (int i = 0; i < 3000 && rig.engine.view() != "go"; ++i)
            rig.time.advance(1);
        const qint64 go = rig.time.nowMs();
        if (trial == 4) {
            rig.time.advance(400);
            EXPECT_TRUE(rig.engine.press(rig.time.nowMs()));
        } else {
            for (int i = 0; i < 1100 && rig.engine.view() == "go"; ++i)
                rig.time.advance(1);
            EXPECT_EQ(rig.engine.view(), "stop") << trial;
            seen << int(rig.time.nowMs() - go);
            if (trial == 2) {
                rig.time.advance(20);
                EXPECT_TRUE(rig.engine.press(rig.time.nowMs()));
            }
        }
        for (int i = 0; i < 3000 && rig.engine.view() != "idle" && !rig.finished; ++i)
            rig.time.advance(1);
    }
    rig.runOut();
    return seen;
}
} // namespace

TEST(Inhibition, ATrackingDelayFollowsTheStopsAndTheRecordKeepsItsMeasures)
{
    // Draws: stop share 0.3, so 0.1 a stop and 0.9 a go; each followed by
    // the foreperiod's 0.
    const QList<double> draws{0.1, 0, 0.1, 0, 0.1, 0, 0.9, 0, 0.1, 0};
    // Tracking: 250, held: 300, failed: 250, held: 300 (the go trial
    // leaves it), held: 350 for a next one.
    Rig tracking(draws);
    EXPECT_EQ(playFiveTrials(tracking, SsdMode::Tracking), (QList<int>{250, 300, 250, 300}));
    ASSERT_EQ(tracking.finished, 1);
    EXPECT_EQ(tracking.engine.nextSsdMs(), 350);
    const QJsonObject t = tracking.engine.record().details;
    EXPECT_EQ(t.value("ssd_mode").toString(), "tracking");
    EXPECT_DOUBLE_EQ(t.value("mean_ssd").toDouble(), (250 + 300 + 250 + 300) / 4.0);
    EXPECT_DOUBLE_EQ(t.value("p_respond_signal").toDouble(), 0.25);
    // One go time, 400: n = ceil(0.25 × 1) = 1; 400 - 275.
    EXPECT_EQ(t.value("ssrt_integration").toInt(), 125);
    // The fixed-delay estimate needs more trials, and the defined fields
    // are as ever.
    EXPECT_FALSE(t.contains("ssrt_integration_ms"));
    EXPECT_EQ(t.value("hits").toInt(), 1);
    EXPECT_EQ(t.value("correct_stops").toInt(), 3);
    EXPECT_EQ(t.value("mean_rt").toInt(), 400);

    // Fixed: every stop at 250; the same play gives 400 - 250.
    Rig fixed(draws);
    EXPECT_EQ(playFiveTrials(fixed, SsdMode::Fixed), (QList<int>{250, 250, 250, 250}));
    const QJsonObject f = fixed.engine.record().details;
    EXPECT_EQ(f.value("ssd_mode").toString(), "fixed");
    EXPECT_DOUBLE_EQ(f.value("mean_ssd").toDouble(), 250);
    EXPECT_DOUBLE_EQ(f.value("p_respond_signal").toDouble(), 0.25);
    EXPECT_EQ(f.value("ssrt_integration").toInt(), 150);
}

TEST(Inhibition, ARunWithoutStopTrialsStoresNoEstimate)
{
    Rig rig({0.9, 0}, 0.9);
    Settings s{Screen::StopSignal, Mode::StopSignal, "hard", 3};
    s.ssdMode = SsdMode::Tracking;
    rig.start(s);
    rig.runOut();
    ASSERT_EQ(rig.finished, 1);
    const QJsonObject d = rig.engine.record().details;
    EXPECT_EQ(d.value("ssd_mode").toString(), "tracking");
    EXPECT_EQ(d.value("mean_ssd").toDouble(), 0);
    EXPECT_EQ(d.value("p_respond_signal").toDouble(), 0);
    EXPECT_FALSE(d.contains("ssrt_integration"));
}
