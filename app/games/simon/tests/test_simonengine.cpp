// The Simon task's engine under virtual time and a scripted random source:
// the colour decides the answer, the position only the condition, and the
// stored score pays for a positive Simon effect.
#include "../simonengine.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::simon;
using kelvara::test::ScriptedRandom;

TEST(SimonEngine, TheColourDecidesTheAnswerThePositionOnlyTheCondition)
{
    const struct {
        double colour, kind;
        const char *difficulty;
        const char *color, *position, *kindName, *answer;
    } cases[] = {
        {0.7, 0.1, "easy", "red", "left", "incongruent", "right"}, // red on the left: answer right
        {0.7, 0.5, "easy", "red", "right", "congruent", "right"},
        {0.2, 0.5, "medium", "blue", "right", "incongruent", "left"},
        {0.2, 0.6, "medium", "blue", "left", "congruent", "left"},
        {0.2, 0.69, "hard", "blue", "right", "incongruent", "left"},
    };
    for (const auto &c : cases) {
        ScriptedRandom r({c.colour, c.kind});
        const Trial t = drawTrial(c.difficulty, r);
        EXPECT_EQ(t.color, c.color);
        EXPECT_EQ(t.position, c.position) << c.colour << " " << c.kind;
        EXPECT_EQ(t.kind, c.kindName);
        EXPECT_EQ(t.answer, c.answer);
    }
}

TEST(SimonEngine, APositiveEffectLowersTheStoredScoreButNotTheCards)
{
    VirtualTime time;
    auto timers = time.makeTimers();
    // Per trial: colour U, kind U (medium: incongruent below 0.55), fixation
    // U (500 + 600 U).
    ScriptedRandom random({0.2, 0.9, 0.0, 0.7, 0.9, 0.0, 0.2, 0.1, 0.0, 0.7, 0.1, 0.0});
    Engine engine(*timers, time, random, nullptr);
    engine.start({"medium", 4}, {}, {});
    const auto answer = [&](const QString &side, int rt) {
        time.advance(500 + rt);
        EXPECT_TRUE(engine.respond(side, time.nowMs()));
        time.advance(350);
    };
    answer("left", 400);  // blue, congruent: 400
    answer("right", 500); // red, congruent: 500
    answer("left", 560);  // blue on the right: 560
    answer("right", 540); // red on the left: 540
    const GameRecord r = engine.record();
    // mean 500; effect 550 - 450 = 100; 320 - 25 - 30 = 265
    EXPECT_EQ(r.details.value("simon_effect_ms").toDouble(), 100);
    EXPECT_EQ(r.details.value("mean_rt").toDouble(), 500);
    EXPECT_EQ(r.score, 265);
    EXPECT_EQ(engine.cardScore(), 295); // without the effect's 30
    EXPECT_EQ(r.mode, "4t");

    // A negative effect does not raise the score; an empty condition is no
    // effect at all.
    ScriptedRandom fast({0.2, 0.1, 0.0, 0.2, 0.9, 0.0});
    Engine second(*timers, time, fast, nullptr);
    second.start({"medium", 2}, {}, {});
    time.advance(500 + 300);
    second.respond("left", time.nowMs()); // incongruent 300
    time.advance(350 + 500 + 400);
    second.respond("left", time.nowMs()); // congruent 400
    time.advance(350);
    EXPECT_EQ(second.record().details.value("simon_effect_ms").toDouble(), -100);
    EXPECT_EQ(second.record().score, 143); // 160 - 17.5, halves up; no term for the effect

    ScriptedRandom oneSided({0.7, 0.1, 0.0});
    Engine third(*timers, time, oneSided, nullptr);
    third.start({"medium", 1}, {}, {});
    time.advance(500 + 610);
    third.respond("right", time.nowMs());
    time.advance(350);
    EXPECT_EQ(third.record().details.value("simon_effect_ms").toDouble(), 0);
    EXPECT_EQ(third.record().details.value("mean_rt").toDouble(), 610);
}
