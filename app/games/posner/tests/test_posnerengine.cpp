// Spatial cueing's engine under virtual time and a scripted random source:
// the cue's timeline, validity by difficulty, and a run's record with its
// validity effect worked out by hand (0 without an invalid trial).
#include "../posnerengine.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::posner;
using kelvara::test::ScriptedRandom;

TEST(PosnerEngine, ValidityFollowsTheDifficultysShares)
{
    const struct {
        const char *difficulty;
        double u;
        const char *validity;
    } cases[] = {{"easy", 0.79, "valid"},   {"easy", 0.80, "neutral"},   {"easy", 0.951, "invalid"},
                 {"medium", 0.69, "valid"}, {"medium", 0.84, "neutral"}, {"medium", 0.85, "invalid"},
                 {"hard", 0.54, "valid"},   {"hard", 0.701, "invalid"}};
    for (const auto &c : cases) {
        ScriptedRandom r({c.u, 0.2});
        const Trial t = drawTrial(c.difficulty, r);
        EXPECT_EQ(t.validity, c.validity) << c.difficulty << " " << c.u;
        EXPECT_EQ(t.side, "left");
        EXPECT_EQ(t.cue, t.validity == QLatin1String("valid")     ? "left"
                         : t.validity == QLatin1String("invalid") ? "right"
                                                                  : "none");
    }
}

TEST(PosnerEngine, TheCueFlashesAndTheDotFollowsAndARunStoresItsEffect)
{
    VirtualTime time;
    auto timers = time.makeTimers();
    // Per trial: validity U, side U, fixation U (600 + 400 U). Medium:
    // valid, invalid, neutral, valid.
    ScriptedRandom random({0.1, 0.2, 0.0, 0.9, 0.2, 0.0, 0.8, 0.7, 0.0, 0.1, 0.2, 0.0});
    Engine engine(*timers, time, random, nullptr);
    int finished = 0;
    engine.start({"medium", 4}, {}, [&] { ++finished; });
    time.advance(599);
    EXPECT_FALSE(engine.cueVisible());
    time.advance(1);
    EXPECT_TRUE(engine.cueVisible());
    EXPECT_FALSE(engine.respond("left", time.nowMs())); // before the dot: nothing
    time.advance(100);
    EXPECT_FALSE(engine.cueVisible());
    time.advance(99);
    EXPECT_FALSE(engine.trials()->stimulusVisible());
    time.advance(1);
    ASSERT_TRUE(engine.trials()->stimulusVisible()); // 200 ms after the cue's onset
    const auto answer = [&](const QString &side, int rt) {
        time.advance(rt);
        EXPECT_TRUE(engine.respond(side, time.nowMs()));
        time.advance(350 + 800);
    };
    answer("left", 400);  // valid, right: 400
    answer("left", 500);  // invalid (cue right, dot left), right: 500
    answer("right", 450); // neutral, dot right: 450
    answer("right", 300); // valid, dot left: wrong
    ASSERT_EQ(finished, 1);
    const GameRecord r = engine.record();
    EXPECT_EQ(r.details.value("validity_effect_ms").toDouble(), 100);
    EXPECT_EQ(r.details.value("mean_rt").toDouble(), 450); // (400 + 500 + 450) / 3
    EXPECT_EQ(r.score, 158);                               // 80 × 3 − 60 − 22.5, halves up
    EXPECT_EQ(r.difficulty, "medium");
    EXPECT_EQ(r.mode, "4t");
    // Beside the effect, the right answers of its two conditions.
    EXPECT_EQ(r.details.value("n_correct_valid").toInt(), 1);
    EXPECT_EQ(r.details.value("n_correct_invalid").toInt(), 1);

    // No invalid trial answered right: no effect.
    ScriptedRandom valid({0.1, 0.2, 0.0});
    Engine second(*timers, time, valid, nullptr);
    second.start({"easy", 1}, {}, {});
    time.advance(800);
    EXPECT_TRUE(second.respond("left", time.nowMs()));
    EXPECT_EQ(second.validityEffect(), 0);
    EXPECT_EQ(second.record().details.value("n_correct_invalid").toInt(), 0) << "an effect not formed, said so";
}
