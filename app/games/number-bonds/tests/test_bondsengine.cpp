// Number bonds: puzzles per difficulty, the one-chip check, a wrong check
// keeping the puzzle, and the score worked out by hand.
#include "../bondsengine.h"
#include "core/virtualtime.h"
#include "support/virtualtime.h"
#include <bit>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::bonds;

// Checks the dealing rules over 300 puzzles per difficulty, and that an unknown name plays as
// hard.
TEST(BondsEngine, PuzzlesHoldTheirSolutionAndNeverTheTarget)
{
    // maxSize is sizeBase + sizeSpread - 1: easy gives 2 + 2 - 1 = 3 and hard 3 + 3 - 1 = 5.
    const struct {
        const char *difficulty;
        int pool, maxValue, minSize, maxSize;
    } cases[] = {{"easy", 8, 12, 2, 3}, {"medium", 9, 18, 3, 4}, {"hard", 12, 25, 3, 5}, {"other", 12, 25, 3, 5}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.difficulty);
        test::SeededRandom random(17);
        for (int k = 0; k < 300; ++k) {
            const Puzzle p = generate(paramsFor(c.difficulty), random);
            EXPECT_EQ(p.chips.size(), c.pool);
            EXPECT_FALSE(p.chips.contains(p.target));
            for (int v : p.chips)
                EXPECT_TRUE(v >= 1 && v <= c.maxValue);
            // Some subset of minSize…maxSize chips makes the target.
            bool found = false;
            const int n = int(p.chips.size());
            // Tries each subset as a bit mask and stops at the first that fits. It need not be the
            // dealt solution, since distractors can make the target as well.
            for (int mask = 1; mask < (1 << n) && !found; ++mask) {
                const int bits = std::popcount(unsigned(mask));
                if (bits < c.minSize || bits > c.maxSize)
                    continue;
                int sum = 0;
                for (int i = 0; i < n; ++i)
                    if (mask & (1 << i))
                        sum += p.chips[i];
                found = sum == p.target;
            }
            EXPECT_TRUE(found);
        }
    }
}

// Plays one short check, one wrong sum and five right rounds on virtual time, so that both errors
// and the elapsed seconds are known exactly when the score is compared.
TEST(BondsEngine, OneChipCheckKeepsTheSelectionAndScoreByHand)
{
    VirtualTime time;
    auto timers = time.makeTimers();
    test::SeededRandom random(5);
    Engine e(*timers, time, random);
    bool finished = false;
    e.start("easy", 5, {}, [&] { finished = true; });
    e.toggle(0);
    EXPECT_TRUE(e.check(0));
    EXPECT_EQ(e.errors(), 1);
    EXPECT_EQ(e.mark(), "wrong");
    EXPECT_FALSE(e.toggle(1)) << "chips are still during the mark";
    // Exactly the time the mark of a short check lasts; chip 0 must still be selected afterwards.
    time.advance(600);
    EXPECT_EQ(e.mark(), "");
    EXPECT_EQ(e.selection(), QList<int>({0}));
    // A wrong sum: the same puzzle, the selection emptied.
    const Puzzle before = e.puzzle();
    const int n = int(before.chips.size());
    // Finds the first pair that misses the target; the outer loop stops once a is set.
    int a = -1, b = -1;
    for (int i = 0; i < n && a < 0; ++i)
        for (int j = i + 1; j < n; ++j)
            if (before.chips[i] + before.chips[j] != before.target) {
                a = i;
                b = j;
                break;
            }
    // Chip 0 is still selected from the short check, so without this a toggle of chip 0 would take
    // it out of the pair.
    e.clear();
    e.toggle(a);
    e.toggle(b);
    e.check(0);
    time.advance(700);
    EXPECT_EQ(e.errors(), 2);
    EXPECT_EQ(e.puzzle().chips, before.chips);
    EXPECT_TRUE(e.selection().isEmpty());
    // Five right rounds after 30.5 s in all: 500 − 50 − 30 = 420.
    for (int round = 1; round <= 5; ++round) {
        const Puzzle p = e.puzzle();
        const int m = int(p.chips.size());
        for (int mask = 1; mask < (1 << m); ++mask) {
            if (std::popcount(unsigned(mask)) < 2)
                continue;
            int sum = 0;
            for (int i = 0; i < m; ++i)
                if (mask & (1 << i))
                    sum += p.chips[i];
            if (sum == p.target) {
                for (int i = 0; i < m; ++i)
                    if (mask & (1 << i))
                        e.toggle(i);
                break;
            }
        }
        // Places the last check so that its 700 ms mark ends at 30500. The clock stands at 600 +
        // 700 + 4 × 700 = 4100 here, so it advances 25700 to 29800.
        if (round == 5)
            time.advance(30500 - time.nowMs() - 700);
        ASSERT_TRUE(e.check(time.nowMs()));
        time.advance(700);
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(e.hits(), 5);
    // The half second shows that the score drops the fraction: 30.5 s costs 30 points.
    EXPECT_DOUBLE_EQ(e.elapsedSeconds(), 30.5);
    EXPECT_EQ(e.score(), 420);
}
