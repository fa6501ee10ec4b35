// Memory matrix: the round table, the static and sequential schedules, the
// tap rules, and a whole run worked out by hand.
#include "../matrixengine.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::matrix;

TEST(MatrixRounds, LoadAndTimesPerRound)
{
    const QList<int> k3{3, 3, 3, 4, 4, 4, 5, 5, 5, 6};
    for (int r = 1; r <= kRounds; ++r)
        EXPECT_EQ(targetCount(3, r), k3[r - 1]) << r;
    EXPECT_EQ(targetCount(2, 10), 3); // never the whole grid
    EXPECT_EQ(staticShowMs(1), 1420);
    EXPECT_EQ(staticShowMs(7), 940);
    EXPECT_EQ(staticShowMs(8), 900);
    EXPECT_EQ(sequenceOnMs(1), 670);
    EXPECT_EQ(sequenceOnMs(10), 400);

    // Repeats are drawn again; the draw order is the sequence.
    test::ScriptedRandom r({0.5, 0.5, 0.0, 0.5, 0.95});
    EXPECT_EQ(drawTargets(3, 3, r), QList<int>({4, 0, 8}));
}

namespace {
struct Rig {
    VirtualTime time;
    std::unique_ptr<TimerHost> timers = time.makeTimers();
    test::SeededRandom random{4};
    Engine e{*timers, time, random};
    bool finished = false;
    void start(int n, Mode m)
    {
        e.start(n, m, {}, [this] { finished = true; });
    }
};
} // namespace

TEST(MatrixEngine, StaticRoundShowsThePatternThenTakesEachCellOnce)
{
    Rig g;
    g.start(3, Mode::Static);
    ASSERT_EQ(g.e.targets().size(), 3);
    EXPECT_EQ(g.e.stage(), Stage::Showing);
    for (int c : g.e.targets())
        EXPECT_EQ(g.e.look(c), Look::Lit);
    EXPECT_FALSE(g.e.tap(g.e.targets()[0], 0)); // not yet
    g.time.advance(1419);
    EXPECT_EQ(g.e.stage(), Stage::Showing);
    g.time.advance(1);
    ASSERT_EQ(g.e.stage(), Stage::Input);
    const QList<int> t = g.e.targets();
    EXPECT_TRUE(g.e.tap(t[2], g.time.nowMs()));
    EXPECT_FALSE(g.e.tap(t[2], g.time.nowMs())); // a second tap is ignored
    EXPECT_EQ(g.e.hits(), 1);
    EXPECT_EQ(g.e.look(t[2]), Look::Right);
    g.e.tap(t[0], g.time.nowMs());
    g.e.tap(t[1], g.time.nowMs());
    EXPECT_EQ(g.e.stage(), Stage::Feedback);
    EXPECT_FALSE(g.e.missed());
    EXPECT_EQ(g.e.score(), 30);
    g.time.advance(900);
    EXPECT_EQ(g.e.round(), 2);
    EXPECT_EQ(g.e.stage(), Stage::Showing);
}

TEST(MatrixEngine, SequentialLightsEachCellInTurnAndAWrongOrderMisses)
{
    Rig g;
    g.start(4, Mode::Sequential);
    const QList<int> t = g.e.targets();
    ASSERT_EQ(t.size(), 3);
    // On 670 ms, gap 200: cell i from 870 i to 870 i + 670; input at 2910.
    const auto litCell = [&] {
        for (int c = 0; c < 16; ++c)
            if (g.e.look(c) == Look::Lit)
                return c;
        return -1;
    };
    EXPECT_EQ(litCell(), t[0]);
    g.time.advance(669);
    EXPECT_EQ(litCell(), t[0]);
    g.time.advance(1);
    EXPECT_EQ(litCell(), -1);
    g.time.advance(200);
    EXPECT_EQ(litCell(), t[1]);
    g.time.advance(870);
    EXPECT_EQ(litCell(), t[2]);
    g.time.advance(1169);
    EXPECT_EQ(g.e.stage(), Stage::Showing);
    g.time.advance(1);
    ASSERT_EQ(g.e.stage(), Stage::Input);

    // The second cell first: missed at once, one error, the score stays 0.
    EXPECT_TRUE(g.e.tap(t[1], g.time.nowMs()));
    EXPECT_EQ(g.e.stage(), Stage::Feedback);
    EXPECT_TRUE(g.e.missed());
    EXPECT_EQ(g.e.errors(), 1);
    EXPECT_EQ(g.e.score(), 0);
    EXPECT_EQ(g.e.look(t[1]), Look::Wrong);
    EXPECT_EQ(g.e.look(t[0]), Look::Missed);
    EXPECT_FALSE(g.e.tap(t[0], g.time.nowMs())); // nothing during the feedback
}

TEST(MatrixEngine, AWholeStaticRunWorkedOutByHand)
{
    // Every cell right, 100 ms apart: 42 hits on 3 x 3, shown 10,960 ms in
    // all, 10 feedbacks of 900 ms and 42 taps of 100 ms: 24.16 s.
    Rig g;
    g.start(3, Mode::Static);
    while (!g.finished) {
        if (g.e.stage() != Stage::Input) {
            g.time.advanceToNextTimer();
            continue;
        }
        g.time.advance(100);
        for (int c : g.e.targets())
            if (!g.e.tapped().contains(c)) {
                g.e.tap(c, g.time.nowMs());
                break;
            }
    }
    EXPECT_EQ(g.e.hits(), 42);
    EXPECT_EQ(g.e.errors(), 0);
    EXPECT_EQ(g.e.score(), 420);
    EXPECT_DOUBLE_EQ(g.e.elapsedSeconds(), 24.16);
    ASSERT_EQ(g.e.log().size(), 42);
    EXPECT_DOUBLE_EQ(*g.e.log()[0].rtMs, 100.0);
}
