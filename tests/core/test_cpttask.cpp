// The continuous performance test under virtual time: taps within the
// window, the measures and record of a scripted run, the vigilance slope's
// blocks, an early stop, and a twelve-minute run whose onsets stay on the
// schedule even when the timers fire late.
#include "core/cpttask.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::cpt;
using kelvara::test::ScriptedRandom;

namespace {
struct Rig {
    VirtualTime time;
    std::unique_ptr<TimerHost> timers = time.makeTimers();
    ScriptedRandom random;
    Engine engine{*timers, time, random, nullptr};
    int finished = 0;
    explicit Rig(QList<double> u, double rest = 0.5) : random(std::move(u), rest) {}
    void start(int minutes)
    {
        engine.start(minutes, {}, [this] { ++finished; });
    }
};
} // namespace

TEST(Cpt, TheVigilanceSlopeUsesFourEqualBlocksOfHits)
{
    EXPECT_DOUBLE_EQ(vigilanceDecrement({400, 400, 420, 420, 440, 440, 460, 460}), 20);
    EXPECT_DOUBLE_EQ(vigilanceDecrement({460, 460, 440, 440, 420, 420, 400, 400}), -20);
    EXPECT_DOUBLE_EQ(vigilanceDecrement({400, 420, 440, 460, 480, 500, 520}), 0); // 7 hits
    // 10 hits: blocks of 2, the last two left out.
    EXPECT_DOUBLE_EQ(vigilanceDecrement({400, 400, 420, 420, 440, 440, 460, 460, 9000, 9000}), 20);
}

TEST(Cpt, ATapCountsUntilTheWindowsEndAndNotInTheBlank)
{
    // Blank 1000 + 1000 × 0.5; then a target letter (U 0.1 -> "C").
    Rig rig({0.5, 0.1, 0.1});
    rig.start(4);
    rig.time.advance(1499);
    EXPECT_EQ(rig.engine.shown(), "");
    EXPECT_FALSE(rig.engine.press(rig.time.nowMs())); // the blank
    rig.time.advance(1);
    EXPECT_EQ(rig.engine.shown(), "C");
    rig.time.advance(250);
    EXPECT_EQ(rig.engine.shown(), ""); // hidden after 250 ms, still open
    rig.time.advance(700);
    EXPECT_TRUE(rig.engine.press(rig.time.nowMs()));
    EXPECT_EQ(rig.engine.mark(), "right");
    EXPECT_FALSE(rig.engine.press(rig.time.nowMs()));
    rig.time.advance(200);
    EXPECT_EQ(rig.engine.mark(), "");
    rig.time.advance(50);
    ASSERT_EQ(rig.engine.closedTrials(), 1);
    EXPECT_EQ(rig.engine.log()[0].rtMs, 950);
}

TEST(Cpt, AScriptedRunStoresItsMeasures)
{
    // Letters: target, X, target, target (U < 0.8 is a target); every blank
    // 1500 ms; the run is stopped after the fourth letter closes.
    Rig rig({0.5, 0.1, 0.1, 0.5, 0.9, 0.5, 0.2, 0.3, 0.5, 0.3, 0.4});
    rig.start(4);
    const auto onsetOf = [](int k) { return 1500 + k * 2500; };
    rig.time.advance(onsetOf(0) + 400);
    rig.engine.press(rig.time.nowMs()); // hit, 400 ms
    rig.time.advance(onsetOf(1) + 300 - rig.time.nowMs());
    rig.engine.press(rig.time.nowMs()); // commission
    rig.time.advance(onsetOf(2) + 500 - rig.time.nowMs());
    rig.engine.press(rig.time.nowMs());                     // hit, 500 ms
    rig.time.advance(onsetOf(3) + 1000 - rig.time.nowMs()); // omission
    EXPECT_EQ(rig.engine.closedTrials(), 4);
    rig.time.advance(700);
    rig.engine.stop();
    ASSERT_EQ(rig.finished, 1);
    const GameRecord r = rig.engine.record();
    EXPECT_EQ(r.mode, "4min");
    EXPECT_EQ(r.errors, 2);
    EXPECT_EQ(r.score, 0); // 10 - 20 - 10
    EXPECT_DOUBLE_EQ(r.timeSeconds, (onsetOf(3) + 1000 + 700) / 1000.0);
    const QJsonObject d = r.details;
    EXPECT_EQ(d.value("hits").toInt(), 2);
    EXPECT_EQ(d.value("omission_errors").toInt(), 1);
    EXPECT_EQ(d.value("commission_errors").toInt(), 1);
    EXPECT_EQ(d.value("n_targets").toInt(), 3);
    EXPECT_EQ(d.value("n_nontargets").toInt(), 1);
    EXPECT_EQ(d.value("mean_rt").toInt(), 450);
    EXPECT_EQ(d.value("rt_std").toInt(), 50);
    EXPECT_DOUBLE_EQ(d.value("rt_variability").toDouble(), 0.111);
    EXPECT_EQ(d.value("vigilance_decrement").toInt(), 0);
    EXPECT_EQ(d.value("accuracy").toInt(), 50); // 2 hits, no X left alone, of 4
}

TEST(Cpt, ATwelveMinuteRunKeepsItsScheduleWhenTimersFireLate)
{
    Rig rig({}, 0.37);
    rig.start(12);
    // The clock moves in coarse steps: every timer fires up to 130 ms late.
    while (!rig.finished)
        rig.time.advance(130);
    const auto &onsets = rig.engine.onsetTimes();
    ASSERT_GT(onsets.size(), 250);
    // Each onset is due 1370 ms (blank) + 1000 ms (the last window) after
    // the one before, whatever the lateness, and never more than one step
    // late.
    for (qsizetype k = 0; k < onsets.size(); ++k) {
        EXPECT_EQ(onsets[k].first, 1370 + k * 2370) << k;
        EXPECT_GE(onsets[k].second, onsets[k].first);
        EXPECT_LT(onsets[k].second - onsets[k].first, 130) << k;
    }
    const GameRecord r = rig.engine.record();
    EXPECT_EQ(r.mode, "12min");
    EXPECT_GE(r.timeSeconds, 720);
    EXPECT_LT(r.timeSeconds, 724);
    EXPECT_EQ(rig.engine.log().size(), onsets.size());
}
