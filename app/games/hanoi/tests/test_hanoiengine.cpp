// The Tower of Hanoi and the peg search under virtual time: the optimum
// found by search against 2^n - 1, taps and refused moves, the end on the
// right peg only, and the score from moves and time.
#include "../hanoiengine.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::hanoi;

TEST(HanoiEngine, TheSearchedOptimumIsTwoToTheNMinusOne)
{
    for (int n = kMinDiscs; n <= kMaxDiscs; ++n) {
        pegs::Pegs start;
        for (int d = n; d >= 1; --d)
            start[0].append(d);
        const pegs::Search s = solve(start, n);
        ASSERT_TRUE(s.moves) << n;
        EXPECT_EQ(*s.moves, optimalMoves(n)) << n;
        // The smallest disc moves first: to the right for odd n, else the middle.
        EXPECT_EQ(s.first, (pegs::Move{0, n % 2 ? 2 : 1})) << n;
    }
    // From halfway: the big disc already on the right with one on top.
    EXPECT_EQ(*solve({QList<int>{}, QList<int>{2}, QList<int>{3, 1}}, 3).moves, 3);
}

namespace {
// Plays the optimal solution by instant taps, the last move `lastAfterMs`
// after the start.
void playOptimally(Engine &e, VirtualTime &t, qint64 lastAfterMs)
{
    while (e.running()) {
        const pegs::Search s = solve(e.pegs(), e.discs());
        if (*s.moves == 1)
            t.advance(lastAfterMs);
        e.tap(s.first->from, t.nowMs());
        e.tap(s.first->to, t.nowMs());
    }
}
} // namespace

TEST(HanoiEngine, TapsSelectDeselectAndRefuseALargerDiscOnASmallerOne)
{
    VirtualTime t;
    Engine e(t);
    e.start(3);
    EXPECT_EQ(e.tap(1, 0), Engine::Tap::Ignored); // an empty peg with nothing selected
    EXPECT_EQ(e.tap(0, 0), Engine::Tap::Selected);
    EXPECT_EQ(e.tap(0, 0), Engine::Tap::Deselected);
    EXPECT_EQ(e.tap(0, 0), Engine::Tap::Selected);
    EXPECT_EQ(e.tap(1, 0), Engine::Tap::Moved); // disc 1 to the middle
    EXPECT_EQ(e.tap(0, 0), Engine::Tap::Selected);
    EXPECT_EQ(e.tap(1, 0), Engine::Tap::Refused); // disc 2 onto disc 1
    EXPECT_EQ(e.selected(), -1);
    EXPECT_EQ(e.moves(), 1);
    EXPECT_EQ(e.errors(), 1);
    ASSERT_EQ(e.log().size(), 2);
    EXPECT_FALSE(e.log()[1].correct);
    EXPECT_EQ(e.log()[1].stimulus, "1>2");
    EXPECT_EQ(e.log()[1].response, "2");
    EXPECT_EQ(e.log()[1].outcome, "refused");
}

TEST(HanoiEngine, ATowerRebuiltOnTheMiddlePegDoesNotEndThePuzzle)
{
    VirtualTime t;
    Engine e(t);
    e.start(3);
    // 1→3, 1→2, 3→2, 1→3, 2→1, 2→3 would solve; instead build on the middle.
    for (auto [from, to] : {std::pair{0, 1}, {0, 2}, {1, 2}, {0, 1}, {2, 0}, {2, 1}, {0, 1}}) {
        e.tap(from, 0);
        e.tap(to, 0);
    }
    EXPECT_EQ(e.pegs()[1].size(), 3);
    EXPECT_TRUE(e.running());
    EXPECT_FALSE(e.solved());
}

TEST(HanoiEngine, ScoreFromMovesAboveTheOptimumAndTime)
{
    const struct {
        int discs, extraMoves;
        qint64 ms;
        double score;
    } cases[] = {{3, 0, 12400, 988}, {3, 2, 12400, 888}, {4, 0, 30000, 970}, {6, 0, 600, 999},
                 {3, 18, 100, 100},  {3, 20, 0, 0},      {3, 24, 0, 0}};
    for (const auto &c : cases) {
        VirtualTime t;
        Engine e(t);
        e.start(c.discs);
        // Extra moves: the smallest disc to the middle and back, in pairs.
        for (int i = 0; i < c.extraMoves / 2; ++i) {
            e.tap(0, 0), e.tap(1, 0);
            e.tap(1, 0), e.tap(0, 0);
        }
        playOptimally(e, t, c.ms);
        ASSERT_TRUE(e.solved());
        EXPECT_EQ(e.moves(), optimalMoves(c.discs) + c.extraMoves);
        const GameRecord r = e.record();
        EXPECT_EQ(r.score, c.score) << c.discs << " discs, " << c.extraMoves << " extra";
        EXPECT_DOUBLE_EQ(r.timeSeconds, c.ms / 1000.0);
        EXPECT_EQ(r.difficulty, QString("%1 discs").arg(c.discs));
        EXPECT_EQ(r.mode, "classic");
        EXPECT_EQ(r.details.value("moves").toInt(), e.moves());
        EXPECT_EQ(r.details.value("optimal").toInt(), (1 << c.discs) - 1);
    }
}
