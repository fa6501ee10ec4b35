// Task switching's engine under virtual time and a scripted random source:
// the answer table of each mode, the switch draw, and a run's record with
// both switch costs worked out by hand (0 without a correct switch or
// repeat trial).
#include "../switchingengine.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::switching;
using kelvara::test::ScriptedRandom;

TEST(SwitchingEngine, EachModesAnswerTable)
{
    const struct {
        const char *mode;
        int task;
        QList<double> u;
        const char *full;
        bool left;
    } cases[] = {
        {"mix", 0, {0.7, 0.57}, "7K", true},     // NUMBER: 7 is odd
        {"mix", 1, {0.7, 0.57}, "7K", false},    // LETTER: K is a consonant
        {"mix", 1, {0.0, 0.0}, "2A", true},      // A is a vowel
        {"num3", 1, {0.4438}, "499", true},      // SIZE: below 500
        {"num3", 1, {0.445}, "500", false},      // 500 or more
        {"num2", 1, {0.4445}, "50", false},      // the threshold is 50
        {"num2", 0, {0.4445}, "50", false},      // PARITY: even
        {"letters", 1, {12.5 / 26}, "M", true},  // HALF: A–M
        {"letters", 1, {13.5 / 26}, "N", false}, // N–Z
        {"letters", 0, {14.5 / 26}, "O", true},  // VOWEL?: O
    };
    for (const auto &c : cases) {
        ScriptedRandom r(c.u);
        const Trial t = drawStimulus(c.mode, c.task, r);
        EXPECT_EQ(t.full, c.full) << c.mode;
        EXPECT_EQ(t.correctLeft, c.left) << c.mode << " " << c.full << " task " << c.task;
    }
}

TEST(SwitchingEngine, ARunStoresItsSwitchCosts)
{
    VirtualTime time;
    auto timers = time.makeTimers();
    // Medium (switch for U < 0.5). Per trial: the task U, then the pair
    // (digit U, letter U). Tasks: 0 (first), 0 (repeat), 1 (switch),
    // 0 (switch), 0 (repeat).
    ScriptedRandom random({0.1, 0.7, 0.7, 0.9, 0.7, 0.7, 0.2, 0.7, 0.7, 0.3, 0.7, 0.7, 0.8, 0.7, 0.7});
    Engine engine(*timers, time, random, nullptr);
    int finished = 0;
    engine.start({"mix", "medium", 5}, {}, [&] { ++finished; });
    const struct {
        bool isSwitch;
        const char *answer;
        int rt;
    } steps[] = {
        {false, "left", 500}, {false, "left", 600}, {true, "right", 800}, {true, "right", 900}, {false, "left", 400}};
    for (const auto &s : steps) {
        time.advance(500 + s.rt);
        EXPECT_EQ(engine.isSwitch(), s.isSwitch);
        EXPECT_TRUE(engine.respond(s.answer, time.nowMs()));
        time.advance(350);
    }
    ASSERT_EQ(finished, 1);
    // The pair is 7N each time. Right: 500 (first), 600 (repeat), 800
    // (switch, LETTER N: right); wrong: 900 (NUMBER 7 is odd: left); right:
    // 400 (repeat).
    const GameRecord r = engine.record();
    EXPECT_EQ(r.errors, 1);
    EXPECT_EQ(r.mode, QString::fromUtf8("mix\u00b75t"));
    EXPECT_EQ(r.details.value("mean_rt").toDouble(), 575);                 // (500 + 600 + 800 + 400) / 4
    EXPECT_EQ(r.details.value("switch_cost_ms").toDouble(), 225);          // 800 - 575
    EXPECT_EQ(r.details.value("switch_cost_standard_ms").toDouble(), 300); // 800 - (600 + 400) / 2
    EXPECT_EQ(r.score, 320 - 50 - 29);                                     // 80 × 4 − 50 − 28.75
}

TEST(SwitchingEngine, WithoutACorrectSwitchOrRepeatTrialTheCostsAreZero)
{
    VirtualTime time;
    auto timers = time.makeTimers();
    // Two trials of task 0, both right: no switch at all.
    ScriptedRandom random({0.1, 0.7, 0.7, 0.9, 0.7, 0.7});
    Engine engine(*timers, time, random, nullptr);
    engine.start({"mix", "easy", 2}, {}, {});
    for (int rt : {500, 700}) {
        time.advance(500 + rt);
        EXPECT_FALSE(engine.isSwitch());
        EXPECT_TRUE(engine.respond("left", time.nowMs()));
        time.advance(350);
    }
    const GameRecord r = engine.record();
    EXPECT_EQ(r.details.value("switch_cost_ms").toDouble(), 0);
    EXPECT_EQ(r.details.value("switch_cost_standard_ms").toDouble(), 0);
}
