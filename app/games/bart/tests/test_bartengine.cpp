// The balloon task under virtual time and scripted burst points: the burst
// risk, pumping and cashing with their pauses, and a play whose adjusted
// mean of pumps leaves the burst balloons out.
#include "../bartengine.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::bart;
using kelvara::test::ScriptedRandom;

namespace {
// The random value that makes burst point k of a largest burst point m.
double burstAt(int k, int m) { return (k - 0.5) / m; }

struct Play {
    VirtualTime time;
    ScriptedRandom random;
    std::unique_ptr<TimerHost> timers = time.makeTimers();
    Engine engine{*timers, time, random};
    bool finished = false;
    Play(Settings s, QList<double> burstDraws) : random(std::move(burstDraws), 0.99)
    {
        engine.start(s, {}, [this] { finished = true; });
    }
    void pumps(int n)
    {
        for (int i = 0; i < n; ++i)
            engine.pump(time.nowMs());
    }
};
} // namespace

TEST(BartEngine, TheRiskOfTheNextPumpGivenTheBalloonSurvived)
{
    const struct {
        int m, pumps;
        double risk;
    } cases[] = {{16, 0, 1.0 / 16}, {16, 15, 1.0}, {32, 0, 1.0 / 32}, {32, 30, 0.5}, {64, 63, 1.0}, {16, 40, 1.0}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(burstRisk(c.m, c.pumps), c.risk) << c.m << " " << c.pumps;
    EXPECT_EQ(std::lround(100 * burstRisk(16, 0)), 6); // the meter's 6 %
    // On hard the 16th pump always bursts.
    Play p({QStringLiteral("hard"), 10}, {burstAt(16, 16)});
    p.pumps(15);
    EXPECT_FALSE(p.engine.popped());
    EXPECT_DOUBLE_EQ(p.engine.risk(), 1.0);
    p.pumps(1);
    EXPECT_TRUE(p.engine.popped());
}

TEST(BartEngine, CashingBanksThePendingCentsAndPressesWaitForTheNextBalloon)
{
    Play p({QStringLiteral("medium"), 10}, {burstAt(20, 32), burstAt(2, 32)});
    EXPECT_FALSE(p.engine.cash(0)); // nothing pumped yet
    p.pumps(7);
    EXPECT_EQ(p.engine.pending(), 7);
    EXPECT_TRUE(p.engine.cash(p.time.nowMs()));
    EXPECT_EQ(p.engine.bank(), 7);
    // For 800 ms the balloon is done.
    p.time.advance(kCashMs - 1);
    EXPECT_FALSE(p.engine.pump(p.time.nowMs()));
    EXPECT_FALSE(p.engine.cash(p.time.nowMs()));
    p.time.advance(1);
    EXPECT_EQ(p.engine.balloon(), 2);
    // A burst loses the pending cents and holds input for 1200 ms.
    p.pumps(2);
    EXPECT_TRUE(p.engine.popped());
    EXPECT_EQ(p.engine.pending(), 0);
    EXPECT_EQ(p.engine.bank(), 7);
    p.time.advance(kPopMs - 1);
    EXPECT_FALSE(p.engine.pump(p.time.nowMs()));
    EXPECT_EQ(p.engine.balloon(), 2);
    p.time.advance(1);
    EXPECT_EQ(p.engine.balloon(), 3);
    EXPECT_FALSE(p.engine.popped());
}

TEST(BartEngine, TheAdjustedMeanLeavesBurstBalloonsOut)
{
    // Burst points 10, 3, 20, 1, 32: cash at 5, burst, cash at 8, burst,
    // cash at 6.
    Play p({QStringLiteral("medium"), 5},
           {burstAt(10, 32), burstAt(3, 32), burstAt(20, 32), burstAt(1, 32), burstAt(32, 32)});
    const auto wait = [&p] { p.time.advance(kPopMs); };
    p.pumps(5), p.engine.cash(0), wait();
    p.pumps(3), wait();
    p.pumps(8), p.engine.cash(0), wait();
    p.pumps(1), wait();
    p.pumps(6);
    p.engine.cash(p.time.nowMs());
    EXPECT_FALSE(p.finished);
    p.time.advance(kCashMs);
    ASSERT_TRUE(p.finished);
    const GameRecord r = p.engine.record();
    EXPECT_EQ(r.score, 19);
    EXPECT_EQ(r.errors, 2);
    EXPECT_EQ(r.mode, "5b");
    EXPECT_EQ(r.difficulty, "medium");
    EXPECT_EQ(r.timeSeconds, 0);
    EXPECT_DOUBLE_EQ(r.details.value("adj_avg_pumps").toDouble(), 6.3); // 19 / 3
    EXPECT_EQ(r.details.value("popped_count").toInt(), 2);
    EXPECT_EQ(r.details.value("total_balloons").toInt(), 5);
    ASSERT_EQ(p.engine.log().size(), 5);
    EXPECT_EQ(p.engine.log()[1].stimulus, "burst at 3");
    EXPECT_EQ(p.engine.log()[1].response, "3");
    EXPECT_EQ(p.engine.log()[1].outcome, "burst");
}

TEST(BartEngine, EveryBalloonBurstScoresZeroWithAMeanOfZero)
{
    Play p({QStringLiteral("easy"), 10}, {}); // the rest: burst point 64
    for (int b = 0; b < 10; ++b) {
        p.pumps(64);
        p.time.advance(kPopMs);
    }
    ASSERT_TRUE(p.finished);
    EXPECT_EQ(p.engine.record().score, 0);
    EXPECT_EQ(p.engine.record().details.value("adj_avg_pumps").toDouble(), 0);
    EXPECT_EQ(p.engine.poppedCount(), 10);
}
