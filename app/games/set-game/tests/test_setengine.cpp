// Triples: the deck, the triple test with its breakdown, boards that hold a
// triple, and the tap rules with the feedback's timing.
#include "../setengine.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::triples;

TEST(Triples, DeckTestAndBoards)
{
    const QList<Card> d = deck();
    ASSERT_EQ(d.size(), 81);
    QSet<QString> ids;
    for (const Card &c : d)
        ids.insert(cardId(c));
    EXPECT_EQ(ids.size(), 81);
    EXPECT_TRUE(ids.contains("triangle-open-purple-3"));

    // All different in every attribute; all the same shape and fill.
    EXPECT_TRUE(isTriple({0, 0, 0, 0}, {1, 1, 1, 1}, {2, 2, 2, 2}));
    EXPECT_TRUE(isTriple({0, 1, 0, 0}, {0, 1, 1, 1}, {0, 1, 2, 2}));
    // Two red and one green: only the colour fails.
    const auto b = breakdown({0, 0, 0, 0}, {1, 1, 0, 1}, {2, 2, 1, 2});
    EXPECT_EQ(std::vector<bool>(b.begin(), b.end()), std::vector<bool>({true, false, true, true}));
    EXPECT_FALSE(isTriple({0, 0, 0, 0}, {1, 1, 0, 1}, {2, 2, 1, 2}));

    test::SeededRandom random(5);
    for (int i = 0; i < 50; ++i) {
        const QList<Card> board = drawBoard(random);
        ASSERT_EQ(board.size(), 12);
        EXPECT_TRUE(findTriple(board).has_value());
    }
}

TEST(Triples, TapsFeedbackAndScore)
{
    VirtualTime time;
    auto timers = time.makeTimers();
    test::SeededRandom random(7);
    Engine e(*timers, time, random);
    bool finished = false;
    e.start(2, {}, [&] { finished = true; });
    const auto triple = *findTriple(e.board());
    // A card tapped twice is let go.
    EXPECT_TRUE(e.tap(triple[0], 0));
    EXPECT_TRUE(e.tap(triple[0], 0));
    EXPECT_TRUE(e.selection().isEmpty());

    // A wrong triple: the board stays, taps are ignored for 2.5 s.
    int odd = 0;
    while (odd == triple[0] || odd == triple[1] || isTriple(e.board()[triple[0]], e.board()[triple[1]], e.board()[odd]))
        ++odd;
    const QList<Card> board = e.board();
    e.tap(triple[0], 0);
    e.tap(triple[1], 0);
    EXPECT_TRUE(e.tap(odd, 0));
    EXPECT_EQ(e.feedback(), Engine::Feedback::Wrong);
    EXPECT_EQ(e.errors(), 1);
    EXPECT_FALSE(e.tap(triple[2], 100));
    time.advance(2499);
    EXPECT_EQ(e.selection().size(), 3);
    time.advance(1);
    EXPECT_TRUE(e.selection().isEmpty());
    EXPECT_EQ(e.board(), board);

    // A fourth card does nothing; the triple ends the round.
    e.tap(triple[0], 0);
    e.tap(triple[1], 0);
    e.tap(triple[2], 0);
    EXPECT_EQ(e.hits(), 1);
    time.advance(700);
    EXPECT_EQ(e.round(), 2);
    const auto next = *findTriple(e.board());
    for (int i : next)
        e.tap(i, time.nowMs());
    time.advance(700);
    EXPECT_TRUE(finished);
    EXPECT_EQ(score(e.hits(), e.errors(), e.elapsedSeconds()), 400 - 50 - 3);
    EXPECT_EQ(score(0, 5, 10), 0);
}
