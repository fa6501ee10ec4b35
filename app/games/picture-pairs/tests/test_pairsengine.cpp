// Picture pairs: the level ladder, the deal, the scores worked out by hand,
// and the turning rules of a round.
#include "../pairsengine.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::pairs;

TEST(PairsRules, LevelsDealAndScores)
{
    struct Level {
        int level, pairs, previewMs;
    };
    for (const Level &l : QList<Level>{{1, 4, 700}, {5, 8, 540}, {9, 12, 380}, {11, 12, 300}, {30, 12, 300}}) {
        EXPECT_EQ(levelPairs(l.level), l.pairs) << l.level;
        EXPECT_EQ(levelPreviewMs(l.level), l.previewMs) << l.level;
    }
    test::SeededRandom random(3);
    const QList<Card> cards = deal(8, random);
    ASSERT_EQ(cards.size(), 16);
    QMap<int, int> perSymbol;
    QSet<int> ids;
    for (const Card &c : cards) {
        ++perSymbol[c.symbol];
        ids.insert(c.id);
        EXPECT_FALSE(c.up || c.matched);
    }
    EXPECT_EQ(perSymbol.size(), 8);
    for (int n : perSymbol)
        EXPECT_EQ(n, 2);
    EXPECT_EQ(ids.size(), 16);

    EXPECT_EQ(singleScore(9, 6, 40.5), 1870); // 1869.5 rounds up
    EXPECT_EQ(singleScore(60, 6, 900), 0);
    EXPECT_EQ(levelPoints(4, 4, 12), 376);
    EXPECT_EQ(levelPoints(30, 12, 200), 50);
}

namespace {
// Cards 0,1 show picture 5; cards 2,3 picture 7.
QList<Card> twoPairs()
{
    return {{0, 5, false, false}, {1, 5, false, false}, {2, 7, false, false}, {3, 7, false, false}};
}
} // namespace

TEST(PairsEngine, PreviewThenTurnsAndTheClockFromThePreviewsEnd)
{
    VirtualTime time;
    auto timers = time.makeTimers();
    Engine e(*timers, time);
    QList<Engine::Event> events;
    bool finished = false;
    e.start(
        twoPairs(), 1500, {}, [&](Engine::Event ev) { events << ev; }, [&] { finished = true; });
    EXPECT_TRUE(e.previewing());
    EXPECT_TRUE(e.cards()[2].up);
    EXPECT_FALSE(e.tap(0, 0)); // no taps while the faces show
    time.advance(1500);
    ASSERT_FALSE(e.previewing());
    EXPECT_FALSE(e.cards()[2].up);
    EXPECT_EQ(e.elapsedSeconds(), 0);

    // A pair that does not match: a third card is ignored; both turn back
    // 800 ms later.
    time.advance(1000);
    EXPECT_TRUE(e.tap(0, time.nowMs()));
    EXPECT_FALSE(e.tap(0, time.nowMs())); // up already
    EXPECT_TRUE(e.tap(2, time.nowMs()));
    EXPECT_FALSE(e.tap(3, time.nowMs()));
    EXPECT_EQ(e.moves(), 1);
    EXPECT_EQ(e.errors(), 1);
    time.advance(799);
    EXPECT_TRUE(e.cards()[2].up);
    time.advance(1);
    EXPECT_FALSE(e.cards()[0].up || e.cards()[2].up);

    // Two matching pairs: a third card is ignored while one resolves.
    EXPECT_TRUE(e.tap(0, time.nowMs()));
    EXPECT_TRUE(e.tap(1, time.nowMs()));
    EXPECT_FALSE(e.tap(2, time.nowMs()));
    time.advance(400);
    EXPECT_TRUE(e.cards()[0].matched && e.cards()[1].matched);
    EXPECT_FALSE(e.tap(0, time.nowMs())); // matched
    e.tap(3, time.nowMs());
    e.tap(2, time.nowMs());
    time.advance(400);
    EXPECT_TRUE(finished);
    EXPECT_EQ(e.moves(), 3);
    EXPECT_EQ(e.errors(), 1);
    EXPECT_EQ(events, QList<Engine::Event>({Engine::Event::Mismatch, Engine::Event::Match, Engine::Event::Match}));
    // From the preview's end (1.5 s) to the last match: 1 + 0.8 + 0.4 + 0.4.
    EXPECT_DOUBLE_EQ(e.elapsedSeconds(), 2.6);
    time.advance(5000);
    EXPECT_DOUBLE_EQ(e.elapsedSeconds(), 2.6);
}
