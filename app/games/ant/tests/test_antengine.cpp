// The attention network test's engine under virtual time and a scripted
// random source: the trial draw, the cue's timeline, and the network
// scores worked out by hand, 0 against a condition with no correct trial.
#include "../antengine.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::ant;
using kelvara::test::ScriptedRandom;

namespace {
// The U values of one trial: cue (of 4), row, direction, congruence (of 3),
// then the fixation (400 + 600 U).
QList<double> trial(int cue, int cong, bool right = false)
{
    return {(cue + 0.5) / 4, 0.2, right ? 0.7 : 0.2, (cong + 0.5) / 3, 0.0};
}
} // namespace

TEST(AntEngine, NetworkScoresFromTheCorrectTrialsOfEachCondition)
{
    VirtualTime time;
    auto timers = time.makeTimers();
    // none/congruent 600, double/incongruent 550, center/congruent 520,
    // spatial/incongruent 480, then center/neutral answered wrong.
    QList<double> u;
    for (const QList<double> &t : {trial(0, 0), trial(2, 1), trial(1, 0), trial(3, 1), trial(1, 2, true)})
        u << t;
    ScriptedRandom random(u);
    Engine engine(*timers, time, random, nullptr);
    int finished = 0;
    engine.start({"medium", 5}, {}, [&] { ++finished; });
    // A none cue: no cue, the target 500 ms after the fixation ends.
    time.advance(400);
    EXPECT_FALSE(engine.cueVisible());
    time.advance(499);
    EXPECT_FALSE(engine.trials()->stimulusVisible());
    time.advance(1);
    ASSERT_TRUE(engine.trials()->stimulusVisible());
    int k = 0;
    for (int rt : {600, 550, 520, 480, 300}) {
        if (k++ > 0) {
            time.advance(400);
            if (k == 2) {
                EXPECT_TRUE(engine.cueVisible()); // a double cue at the fixation's end
                time.advance(100);
                EXPECT_FALSE(engine.cueVisible());
                time.advance(400);
            } else {
                time.advance(500);
            }
        }
        time.advance(rt);
        EXPECT_TRUE(engine.respond("left", time.nowMs())); // the fifth points right
        time.advance(350);
    }
    ASSERT_EQ(finished, 1);
    EXPECT_EQ(engine.alerting(), 50);   // 600 - 550
    EXPECT_EQ(engine.orienting(), 40);  // 520 - 480
    EXPECT_EQ(engine.executive(), -45); // (550 + 480) / 2 - (600 + 520) / 2
    const GameRecord r = engine.record();
    EXPECT_EQ(r.details.value("mean_rt").toDouble(), 538); // 537.5 halves up
    EXPECT_EQ(r.errors, 1);
    EXPECT_EQ(r.score, 240 - 50 - 27); // 60 × 4 − 50 − 26.9
    EXPECT_EQ(r.mode, "5t");
    EXPECT_EQ(r.difficulty, "medium");
    // The right answers of each condition the three differences compare;
    // the wrong center/neutral answer counts nowhere.
    for (const auto &[condition, n] :
         {std::pair{"none", 1}, {"double", 1}, {"center", 1}, {"spatial", 1}, {"congruent", 2}, {"incongruent", 2}})
        EXPECT_EQ(r.details.value(QStringLiteral("n_correct_") + condition).toInt(), n) << condition;
}

TEST(AntEngine, ADifferenceAgainstAnEmptyConditionIsZero)
{
    VirtualTime time;
    auto timers = time.makeTimers();
    // One double-cue trial only: no none, center or spatial trial.
    ScriptedRandom random(trial(2, 0));
    Engine engine(*timers, time, random, nullptr);
    engine.start({"medium", 1}, {}, {});
    time.advance(900 + 500);
    EXPECT_TRUE(engine.respond("left", time.nowMs()));
    EXPECT_EQ(engine.alerting(), 0);
    EXPECT_EQ(engine.orienting(), 0);
    EXPECT_EQ(engine.executive(), 0);
}
