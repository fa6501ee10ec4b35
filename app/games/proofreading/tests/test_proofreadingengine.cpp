// Proofreading: grids and their targets per character set, the redraw of
// a grid without targets, and the tap rules of a play.
#include "../proofreadingengine.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::proofreading;

TEST(ProofreadingGrid, EveryCharacterSetGivesTwoDifferentTargetsAndAllTheirCells)
{
    test::SeededRandom random(11);
    for (const char *script : {"latin", "cyrillic", "greek", "devanagari", "hiragana", "hanzi", "digits"}) {
        SCOPED_TRACE(script);
        const QStringList chars = characters(script);
        ASSERT_GE(chars.size(), 10);
        for (int run = 0; run < 20; ++run) {
            const Grid g = draw(chars, 14, 12, random);
            ASSERT_EQ(g.cells.size(), 14 * 12);
            EXPECT_NE(g.first, g.second);
            EXPECT_TRUE(chars.contains(g.first) && chars.contains(g.second));
            QList<int> expected;
            for (int i = 0; i < g.cells.size(); ++i) {
                EXPECT_TRUE(chars.contains(g.cells[i]));
                if (g.cells[i] == g.first || g.cells[i] == g.second)
                    expected.append(i);
            }
            EXPECT_EQ(g.targets, expected);
            EXPECT_FALSE(g.targets.isEmpty());
        }
    }
    EXPECT_TRUE(characters("klingon").isEmpty());
    EXPECT_TRUE(draw({}, 14, 12, random).cells.isEmpty());
}

TEST(ProofreadingGrid, AGridWithoutTargetsIsDrawnAgain)
{
    // A 1 x 2 grid of A A with the targets B and C has nothing to find; the
    // second draw puts a C in it.
    const QStringList abc{"A", "B", "C"};
    test::ScriptedRandom once({0.0, 0.0, 0.5, 0.0, /* again */ 0.0, 0.9, 0.5, 0.0});
    const Grid g = draw(abc, 1, 2, once);
    EXPECT_EQ(g.cells, QStringList({"A", "C"}));
    EXPECT_EQ(g.first, "B");
    EXPECT_EQ(g.second, "C");
    EXPECT_EQ(g.targets, QList<int>({1}));
    EXPECT_EQ(once.used(), 8);

    // A source that never draws a target: after the last draw one cell
    // takes the first target, so the play can still be finished.
    QList<double> never;
    for (int i = 0; i < kMaxDraws; ++i)
        never << 0.0 << 0.5 << 0.0;
    never << 0.0;
    test::ScriptedRandom stuck(never);
    const Grid h = draw(abc, 1, 1, stuck);
    EXPECT_EQ(h.cells, QStringList({"B"}));
    EXPECT_EQ(h.targets, QList<int>({0}));
    EXPECT_EQ(stuck.used(), kMaxDraws * 3 + 1);
}

TEST(ProofreadingEngine, FoundCellsErrorsFlashesAndTheEnd)
{
    VirtualTime time;
    auto timers = time.makeTimers();
    Engine e(*timers, time);
    Grid g;
    g.rows = 2;
    g.cols = 3;
    g.cells = QStringList{"A", "X", "B", "X", "A", "X"};
    g.first = "A";
    g.second = "B";
    g.targets = {0, 2, 4};
    bool finished = false;
    int changes = 0;
    e.start(
        g, [&] { ++changes; }, [&] { finished = true; });

    EXPECT_EQ(e.tap(0, 100), Engine::Tap::Found);
    EXPECT_EQ(e.tap(0, 200), Engine::Tap::Ignored); // found already: no error
    EXPECT_EQ(e.tap(99, 200), Engine::Tap::Ignored);
    EXPECT_EQ(e.errors(), 0);

    time.advance(1000);
    EXPECT_EQ(e.tap(1, time.nowMs()), Engine::Tap::Wrong);
    EXPECT_EQ(e.flashing(), 1);
    time.advance(200);
    EXPECT_EQ(e.tap(3, time.nowMs()), Engine::Tap::Wrong); // replaces the first flash
    EXPECT_EQ(e.flashing(), 3);
    time.advance(200); // the first flash's timer is gone: 3 still shows
    EXPECT_EQ(e.flashing(), 3);
    time.advance(200);
    EXPECT_EQ(e.flashing(), -1);
    EXPECT_EQ(e.errors(), 2);

    EXPECT_EQ(e.tap(2, time.nowMs()), Engine::Tap::Found);
    EXPECT_FALSE(finished);
    time.advance(2400);
    EXPECT_EQ(e.tap(4, time.nowMs()), Engine::Tap::Found);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(e.running());
    EXPECT_DOUBLE_EQ(e.elapsedSeconds(), 4.0);
    EXPECT_EQ(e.tap(5, time.nowMs()), Engine::Tap::Ignored);

    // Every tap that counted is in the per-trial record, timed from the
    // answer before it.
    ASSERT_EQ(e.log().size(), 5);
    EXPECT_EQ(e.log()[1].stimulus, "1,2");
    EXPECT_EQ(e.log()[1].response, "X");
    EXPECT_FALSE(e.log()[1].correct);
    EXPECT_EQ(e.log()[4].stimulus, "2,2");
    EXPECT_TRUE(e.log()[4].correct);
    EXPECT_DOUBLE_EQ(*e.log()[4].rtMs, 2400.0);
    EXPECT_GT(changes, 0);
}
