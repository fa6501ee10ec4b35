// The Tower of London under virtual time: the fewest moves for a table of
// problems, the capacity rule, generation by difficulty, and plays scored
// from solved problems, extra moves, refused moves and time.
#include "../londonengine.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::london;
using kelvara::test::SeededRandom;

namespace {
// Reads an arrangement key; none when it is not three pegs of R, G and B
// within their capacities.
std::optional<pegs::Pegs> fromKey(const QString &key)
{
    const QStringList parts = key.split(u'|');
    if (parts.size() != 3)
        return std::nullopt;
    pegs::Pegs p;
    QString seen;
    for (int i = 0; i < 3; ++i) {
        if (parts[i].size() > kCapacity[i])
            return std::nullopt;
        for (QChar c : parts[i]) {
            const int ball = int(QLatin1String(kBalls).indexOf(c));
            if (ball < 0 || seen.contains(c))
                return std::nullopt;
            seen += c;
            p[i].append(ball);
        }
    }
    if (seen.size() != 3)
        return std::nullopt;
    return p;
}
} // namespace

TEST(LondonEngine, FewestMovesForATableOfProblems)
{
    const struct {
        const char *start, *goal;
        int moves;
    } cases[] = {
        {"RGB||", "RGB||", 0}, {"RGB||", "RG|B|", 1}, {"RGB||", "R|G|B", 2}, {"RGB||", "RBG||", 4},
        {"RGB||", "B|RG|", 8}, {"R|GB|", "RGB||", 3}, {"G|BR|", "BGR||", 7},
    };
    for (const auto &c : cases) {
        const auto start = fromKey(c.start), goal = fromKey(c.goal);
        ASSERT_TRUE(start && goal) << c.start << " " << c.goal;
        EXPECT_EQ(minMoves(*start, *goal), c.moves) << c.start << " -> " << c.goal;
        EXPECT_EQ(arrangementKey(*goal), c.goal);
    }
    for (const char *bad : {"RGB|", "RGBR||", "R|GB|B", "||RG", "RXB||", "RG||"})
        EXPECT_FALSE(fromKey(bad)) << bad;
}

TEST(LondonEngine, EveryArrangementIsWithinEightMovesOfTheStart)
{
    // Walk every arrangement reachable from the start.
    QHash<QString, pegs::Pegs> all{{arrangementKey(startArrangement()), startArrangement()}};
    QList<pegs::Pegs> todo{startArrangement()};
    while (!todo.isEmpty()) {
        const pegs::Pegs p = todo.takeLast();
        for (const pegs::Move &m : pegs::legalMoves(p, legal)) {
            const pegs::Pegs n = pegs::applied(p, m);
            if (!all.contains(arrangementKey(n))) {
                all.insert(arrangementKey(n), n);
                todo.append(n);
            }
        }
    }
    EXPECT_EQ(all.size(), 36);
    int farthest = 0;
    for (const pegs::Pegs &p : all)
        farthest = std::max(farthest, minMoves(startArrangement(), p));
    EXPECT_EQ(farthest, 8);
}

TEST(LondonEngine, GeneratedProblemsFitTheirDifficulty)
{
    SeededRandom random(15);
    for (const auto &[diff, lo, hi] : {std::tuple{"easy", 2, 4}, {"medium", 4, 6}, {"hard", 6, 8}})
        for (int i = 0; i < 150; ++i) {
            const Problem p = generate(diff, random);
            EXPECT_EQ(arrangementKey(p.start), "RGB||");
            EXPECT_NE(arrangementKey(p.goal), "RGB||");
            EXPECT_EQ(p.minMoves, minMoves(p.start, p.goal));
            EXPECT_GE(p.minMoves, lo) << diff;
            EXPECT_LE(p.minMoves, hi) << diff;
        }
}

namespace {
struct Play {
    VirtualTime time;
    SeededRandom random{7};
    std::unique_ptr<TimerHost> timers = time.makeTimers();
    Engine engine{*timers, time, random};
    bool finished = false;
    explicit Play(Settings s)
    {
        engine.start(s, {}, [this] { finished = true; });
    }
    // Solves the current problem by its shortest way, instant taps.
    void solve()
    {
        for (int guard = 0; guard < 20 && !engine.feedback(); ++guard) {
            const auto s = pegs::shortest(engine.pegs(), engine.problem().goal, legal, kMaxSearchDepth);
            engine.tap(s.first->from, time.nowMs());
            engine.tap(s.first->to, time.nowMs());
        }
    }
};
} // namespace

TEST(LondonEngine, FiveOptimalSolvesIn95Point7SecondsScore905)
{
    Play p({QStringLiteral("medium"), 5});
    for (int i = 0; i < 5; ++i) {
        if (i == 4) // the last solve at 95.1 s; its 0.6 s of feedback end the play
            p.time.advance(95100 - p.time.nowMs());
        p.solve();
        ASSERT_TRUE(p.engine.feedback());
        EXPECT_EQ(p.engine.extraMoves(), 0);
        // Taps while the solve is shown change nothing.
        EXPECT_EQ(p.engine.tap(0, p.time.nowMs()), Engine::Tap::Ignored);
        EXPECT_EQ(p.engine.selected(), -1);
        p.time.advance(kFeedbackMs);
        EXPECT_EQ(p.engine.problemNumber(), std::min(i + 2, 5));
    }
    ASSERT_TRUE(p.finished);
    const GameRecord r = p.engine.record();
    EXPECT_DOUBLE_EQ(r.timeSeconds, 95.7);
    EXPECT_EQ(r.score, 905);
    EXPECT_EQ(r.mode, "5t");
    EXPECT_EQ(r.difficulty, "medium");
    EXPECT_EQ(r.details.value("extra_moves").toInt(), 0);
    EXPECT_EQ(r.details.value("optimal_moves").toInt(), p.engine.problem().minMoves);
}

TEST(LondonEngine, ExtraMovesAndRefusedMovesCostPoints)
{
    // Six scripted random moves from the start: B right, G to the middle,
    // then G back and forth; the goal R|G|B is two moves away.
    VirtualTime time;
    kelvara::test::ScriptedRandom random({0, 0.75, 0.1, 0.3, 0.1, 0.3, 0.1});
    auto timers = time.makeTimers();
    Engine e(*timers, time, random);
    bool finished = false;
    e.start({QStringLiteral("easy"), 1}, {}, [&] { finished = true; });
    ASSERT_EQ(arrangementKey(e.problem().goal), "R|G|B");
    ASSERT_EQ(e.problem().minMoves, 2);
    const auto move = [&](int from, int to) {
        e.tap(from, time.nowMs());
        return e.tap(to, time.nowMs());
    };
    EXPECT_EQ(move(0, 1), Engine::Tap::Moved);   // B out
    EXPECT_EQ(move(1, 0), Engine::Tap::Moved);   // and back: the left peg takes a third ball
    EXPECT_EQ(move(0, 2), Engine::Tap::Moved);   // B right
    EXPECT_EQ(move(0, 2), Engine::Tap::Refused); // G onto B: refused
    EXPECT_EQ(move(0, 1), Engine::Tap::Solved);
    EXPECT_EQ(e.extraMoves(), 2);
    time.advance(kFeedbackMs);
    ASSERT_TRUE(finished);
    // 200 x 1 - 30 x 2 - 20 x 1 - floor(0.6)
    EXPECT_EQ(e.record().score, 120);
    EXPECT_EQ(e.record().errors, 1);
    EXPECT_EQ(e.record().details.value("extra_moves").toInt(), 2);
    ASSERT_EQ(e.log().size(), 5);
    EXPECT_EQ(e.log()[3].outcome, "refused");
    EXPECT_EQ(e.log()[4].outcome, "solved");
    EXPECT_EQ(e.log()[4].response, "G");
}
