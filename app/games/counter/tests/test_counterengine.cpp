// Counter: targets from two distinct cells, any set with the sum solves,
// going over counts one error and clears 300 ms later (taps in between are
// ignored), and ten rounds end the run.
#include "../counterengine.h"
#include "core/virtualtime.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::counter;

TEST(CounterEngine, TargetsComeFromTwoDistinctCells)
{
    test::SeededRandom random(3);
    for (int k = 0; k < 500; ++k) {
        const Round r = generate(3, random);
        ASSERT_EQ(r.values.size(), 9);
        EXPECT_TRUE(r.target >= 2 && r.target <= 18);
        bool made = false;
        for (int i = 0; i < 9; ++i)
            for (int j = i + 1; j < 9; ++j)
                made |= r.values[i] + r.values[j] == r.target;
        EXPECT_TRUE(made);
    }
    // A source that repeats itself still gets two cells.
    test::ScriptedRandom same({}, 0.5);
    const Round r = generate(3, same);
    EXPECT_EQ(r.target, 2 * r.values[4]);
}

TEST(CounterEngine, ThreeCellsSolveAndGoingOverClears)
{
    VirtualTime time;
    auto timers = time.makeTimers();
    // Cells 1 2 3 / 4 5 6 / 7 8 9 (draws k/9 + tiny), target cells 0 and 8: 10.
    QList<double> draws;
    for (int k = 0; k < 9; ++k)
        draws.append(k / 9.0 + 0.01);
    draws << 0.0 << 0.99;
    test::ScriptedRandom random(draws, 0.3);
    Engine e(*timers, time, random);
    bool finished = false;
    e.start(3, {}, [&] { finished = true; });
    ASSERT_EQ(e.round().target, 10);
    // 9 then 4: over by 3, one error, cleared 300 ms later.
    EXPECT_TRUE(e.tap(8, 0));
    EXPECT_TRUE(e.tap(3, 0));
    EXPECT_EQ(e.errors(), 1);
    EXPECT_FALSE(e.tap(0, 0)) << "a tap during the clear";
    time.advance(300);
    EXPECT_EQ(e.sum(), 0);
    EXPECT_EQ(e.selected().count(true), 0);
    // 2 + 3 + 5 = 10 with three cells.
    e.tap(1, 0);
    e.tap(2, 0);
    e.tap(4, 0);
    EXPECT_TRUE(e.solved());
    EXPECT_EQ(e.hits(), 1);
    EXPECT_FALSE(e.tap(0, 0));
    time.advance(800);
    EXPECT_EQ(e.roundNumber(), 2);
    EXPECT_FALSE(finished);
}
