// Symbol–digit coding: the key, the rate per minute, ticks once each, and
// answers during the mark ignored.
#include "../sdmtengine.h"
#include "core/virtualtime.h"
#include "support/virtualtime.h"
#include <QSet>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::sdmt;

TEST(SdmtEngine, KeysAreShufflesOfOneToNine)
{
    test::SeededRandom random(6);
    const QList<int> key = newKey(random);
    // Comparing as sets ignores the order but shows that no digit is missing.
    EXPECT_EQ(QSet<int>(key.begin(), key.end()), QSet<int>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(symbols().size(), 9);
    EXPECT_EQ(ratePerMinute(30, 60), 30);
    // 30 / 90 × 60 = 20: the rate is per minute, whatever the duration.
    EXPECT_EQ(ratePerMinute(30, 90), 20);
    EXPECT_EQ(ratePerMinute(0, 60), 0);
    EXPECT_EQ(ratePerMinute(5, 0), 0);
}

// Answers 30 symbols correctly, then lets the clock run out.
TEST(SdmtEngine, ThirtyRightAnswersInAMinute)
{
    VirtualTime time;
    auto timers = time.makeTimers();
    test::SeededRandom random(9);
    Engine e(*timers, time, random);
    QList<int> ticks;
    bool finished = false;
    // The change hook is left empty, so a run must work without one.
    e.start(60, {{}, [&](int s) { ticks.append(s); }, [&] { finished = true; }});
    for (int k = 0; k < 30; ++k) {
        time.advance(1000);
        ASSERT_TRUE(e.answer(e.key()[e.symbol()], time.nowMs()));
        EXPECT_FALSE(e.answer(1, time.nowMs())) << "an answer during the mark";
        // Lets the mark expire, so the next round's answer is accepted.
        time.advance(200);
    }
    // Each round takes 1.2 s, so 30 rounds use 36 s.
    EXPECT_EQ(e.remaining(), 60 - 36);
    // Runs well past the end; the ticks must still come once per second and stop at 1.
    time.advance(60000);
    EXPECT_TRUE(finished);
    EXPECT_EQ(ticks, QList<int>({5, 4, 3, 2, 1}));
    EXPECT_EQ(e.hits(), 30);
    EXPECT_EQ(e.errors(), 0);
    EXPECT_EQ(ratePerMinute(e.hits(), 60), 30);
    EXPECT_EQ(e.log().size(), 30);
    // Once time is up, answers are refused.
    EXPECT_FALSE(e.answer(3, time.nowMs()));
}
