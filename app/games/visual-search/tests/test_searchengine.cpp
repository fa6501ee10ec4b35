// Visual search: the level table, the board's layout, and a scripted play
// with its score worked out by hand.
#include "../searchengine.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::vsearch;

TEST(SearchLevels, ItemsAndTargetsPerRound)
{
    const QList<int> items{18, 21, 24, 27, 30, 33, 36, 39};
    const QList<int> targets{1, 1, 1, 2, 2, 2, 2, 2};
    for (int r = 1; r <= 8; ++r) {
        EXPECT_EQ(level("easy", r).items, items[r - 1]) << r;
        EXPECT_EQ(level("easy", r).targets, targets[r - 1]) << r;
    }
    EXPECT_EQ(level("hard", 8).items, 89);
    EXPECT_EQ(level("hard", 9).items, 96);
    EXPECT_EQ(level("hard", 12).items, 96);
    EXPECT_EQ(level("hard", 12).targets, 4);
    EXPECT_EQ(level("medium", 12).targets, 3);
    EXPECT_EQ(level("nonsense", 1).items, 28); // read as medium
}

TEST(SearchLayout, EveryItemInItsOwnCellWithTheRightShapes)
{
    test::SeededRandom random(9);
    for (int n : {18, 39, 96}) {
        const QList<Item> items = layout(n, 3, Shape::L, random);
        ASSERT_EQ(items.size(), n);
        const int cols = int(std::ceil(std::sqrt(double(n))));
        const int rows = (n + cols - 1) / cols;
        QSet<int> cells;
        int targets = 0;
        for (const Item &it : items) {
            // Jitter keeps an item within 15 % of its cell's centre.
            const int col = int(it.at.x() * cols), row = int(it.at.y() * rows);
            const double dx = it.at.x() * cols - (col + 0.5), dy = it.at.y() * rows - (row + 0.5);
            EXPECT_LE(std::abs(dx), 0.15 + 1e-9);
            EXPECT_LE(std::abs(dy), 0.15 + 1e-9);
            cells.insert(row * cols + col);
            EXPECT_EQ(it.rotation % 90, 0);
            EXPECT_EQ(it.shape == Shape::L, it.target);
            targets += it.target ? 1 : 0;
        }
        EXPECT_EQ(cells.size(), n);
        EXPECT_EQ(targets, 3);
    }
}

TEST(SearchEngine, AScriptedPlayWorkedOutByHand)
{
    VirtualTime time;
    auto timers = time.makeTimers();
    test::SeededRandom random(5);
    Engine e(*timers, time, random);
    bool finished = false;
    e.start("easy", 5, {}, [&] { finished = true; });
    const auto nextTarget = [&] {
        for (int i = 0; i < e.items().size(); ++i)
            if (e.items()[i].target && !e.items()[i].found)
                return i;
        return -1;
    };
    const auto distractor = [&] {
        for (int i = 0; i < e.items().size(); ++i)
            if (!e.items()[i].target)
                return i;
        return -1;
    };
    // Round 1: a distractor at 300 ms blocks taps for 450 ms; the target at
    // 800 ms ends the round.
    time.advance(300);
    EXPECT_TRUE(e.tap(distractor(), time.nowMs()));
    EXPECT_EQ(e.feedback(), Engine::Feedback::Wrong);
    time.advance(200);
    EXPECT_FALSE(e.tap(nextTarget(), time.nowMs()));
    time.advance(300);
    EXPECT_EQ(e.feedback(), Engine::Feedback::None);
    const int first = nextTarget();
    EXPECT_TRUE(e.tap(first, time.nowMs()));
    EXPECT_FALSE(e.tap(first, time.nowMs())); // found already
    EXPECT_EQ(e.feedback(), Engine::Feedback::Right);
    EXPECT_DOUBLE_EQ(e.roundSeconds(), 0.8);
    time.advance(500);
    ASSERT_EQ(e.round(), 2);
    // Rounds 2–5: every target found, the last at 1000 ms (two targets
    // from round 4 on, the first at 600 ms).
    for (int r = 2; r <= 5; ++r) {
        if (e.targets() == 2) {
            time.advance(600);
            e.tap(nextTarget(), time.nowMs());
            EXPECT_EQ(e.found(), 1);
            time.advance(400);
        } else {
            time.advance(1000);
        }
        e.tap(nextTarget(), time.nowMs());
        time.advance(500);
    }
    ASSERT_TRUE(finished);
    EXPECT_EQ(e.hits(), 5);
    EXPECT_EQ(e.errors(), 1);
    EXPECT_EQ(e.roundTimes(), QList<qint64>({800, 1000, 1000, 1000, 1000}));
    EXPECT_EQ(e.meanRoundMs(), 960);
    EXPECT_EQ(score(e.hits(), e.errors(), e.meanRoundMs()), 402); // 500 − 50 − 48
    EXPECT_DOUBLE_EQ(e.elapsedSeconds(), 7.3);
    EXPECT_EQ(e.log().size(), 8);
    EXPECT_EQ(score(0, 3, 500), 0);
}
