// The flanker task's engine under virtual time and a scripted random
// source: trial drawing by difficulty and the stored record, worked out by
// hand.
#include "../flankerengine.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::flanker;
using kelvara::test::ScriptedRandom;

TEST(FlankerEngine, TrialsFollowTheDifficultysShares)
{
    // U for the centre, then U for the kind, over an even grid of kinds.
    const struct {
        const char *difficulty;
        int congruent, incongruent, neutral;
    } cases[] = {{"easy", 50, 30, 20}, {"medium", 40, 45, 15}, {"hard", 30, 65, 5}};
    for (const auto &c : cases) {
        int counts[3] = {0, 0, 0};
        for (int i = 0; i < 100; ++i) {
            ScriptedRandom r({0.2, (i + 0.5) / 100.0});
            const Trial t = drawTrial(c.difficulty, r);
            counts[t.kind == "congruent" ? 0 : t.kind == "incongruent" ? 1 : 2]++;
        }
        EXPECT_EQ(counts[0], c.congruent) << c.difficulty;
        EXPECT_EQ(counts[1], c.incongruent) << c.difficulty;
        EXPECT_EQ(counts[2], c.neutral) << c.difficulty;
    }
    ScriptedRandom neutral({0.7, 0.99});
    const Trial n = drawTrial("hard", neutral);
    EXPECT_EQ(n.center, "right");
    EXPECT_EQ(n.row, "-->--"); // dashes on each side of the centre arrow
    ScriptedRandom incongruent({0.1, 0.5});
    EXPECT_EQ(drawTrial("medium", incongruent).row, ">><>>");
}

namespace {
struct Rig {
    VirtualTime time;
    std::unique_ptr<TimerHost> timers = time.makeTimers();
    ScriptedRandom random;
    Engine engine{*timers, time, random, nullptr};
    explicit Rig(QList<double> u) : random(std::move(u)) {}
    void answer(int fixation, const QString &side, int rt)
    {
        time.advance(fixation + rt);
        EXPECT_TRUE(engine.respond(side, time.nowMs()));
        time.advance(350);
    }
};
} // namespace

TEST(FlankerEngine, ARunStoresTheFlankerEffectOfCorrectTimes)
{
    // Per trial: centre U, kind U (medium: below 0.4 congruent, below 0.85
    // incongruent), fixation U (500 + 600 U).
    Rig rig({0.2, 0.1, 0.5, 0.7, 0.6, 0.0, 0.1, 0.9, 0.0, 0.9, 0.5, 0.0, 0.3, 0.8, 0.0});
    rig.engine.start({"medium", 5}, {}, {});
    rig.time.advance(300);
    EXPECT_FALSE(rig.engine.respond("left", rig.time.nowMs())); // during the fixation
    rig.answer(500, "left", 500);                               // congruent left: 500
    rig.answer(500, "right", 640);                              // incongruent right: 640
    rig.answer(500, "left", 450);                               // neutral left: 450
    rig.answer(500, "left", 300);                               // incongruent right answered left: error
    rig.answer(500, "left", 701);                               // incongruent left: 701
    const GameRecord r = rig.engine.record();
    // mean (500 + 640 + 450 + 701) / 4 = 572.75; 320 - 60 - 28.6375
    EXPECT_EQ(r.score, 231);
    EXPECT_EQ(r.errors, 1);
    EXPECT_EQ(r.mode, "5t");
    EXPECT_EQ(r.difficulty, "medium");
    EXPECT_EQ(r.details.value("mean_rt").toDouble(), 573);
    // (640 + 701) / 2 - 500 = 170.5, halves up
    EXPECT_EQ(r.details.value("flanker_effect_ms").toDouble(), 171);
    EXPECT_DOUBLE_EQ(r.timeSeconds, (800 + 500 + 350 + 4 * (500 + 350) + 640 + 450 + 300 + 701) / 1000.0);
    EXPECT_EQ(rig.engine.cardScore(), 231); // 320 - 60 - 28.65
    const auto &log = rig.engine.trials()->log();
    ASSERT_EQ(log.size(), 5);
    EXPECT_EQ(log[2].stimulus, "--<--");
    EXPECT_EQ(log[3].condition, "incongruent");
    EXPECT_FALSE(log[3].correct);
}

TEST(FlankerEngine, NoCorrectCongruentTrialMeansNoEffectRatherThanTheIncongruentMean)
{
    Rig rig({0.2, 0.5, 0.0, 0.2, 0.5, 0.0});
    rig.engine.start({"hard", 2}, {}, {});
    rig.answer(500, "left", 600);
    rig.answer(500, "left", 700);
    const GameRecord r = rig.engine.record();
    EXPECT_EQ(r.details.value("mean_rt").toDouble(), 650);
    EXPECT_EQ(r.details.value("flanker_effect_ms").toDouble(), 0);
}
