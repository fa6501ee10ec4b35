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
}

TEST(Inhibition, TheIntegrationEstimateOfTheStopSignalReactionTime)
{
    // Twelve go trials (one omitted, counted as the slowest, 640), eight
    // stop trials of which two were answered: p = 0.25, rank ceil(3) = 3.
    QList<std::optional<double>> go{400, 420, 450, 470, 480, 500, 520, 540, 560, 600, 640, std::nullopt};
    EXPECT_DOUBLE_EQ(*integrationSsrt(go, 8, 2, 250), 450 - 250);
    // p = 0.5: rank 6.
    EXPECT_DOUBLE_EQ(*integrationSsrt(go, 8, 4, 250), 500 - 250);
    // No estimate: too few stop trials, too few go answers, or all or none
    // of the stops answered.
    EXPECT_FALSE(integrationSsrt(go, 4, 2, 250));
    EXPECT_FALSE(integrationSsrt(go.mid(0, 9), 8, 2, 250));
    EXPECT_FALSE(integrationSsrt(go, 8, 0, 250));
    EXPECT_FALSE(integrationSsrt(go, 8, 8, 250));
}
