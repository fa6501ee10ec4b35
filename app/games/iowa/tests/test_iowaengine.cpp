// The Iowa gambling task under virtual time: the decks' repeating payoff
// schedules, a fixed sequence of choices with its bank and blocks worked
// out by hand, a negative bank, and presses during the feedback.
#include "../iowaengine.h"
#include "support/virtualtime.h"
#include <QJsonArray>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::iowa;

namespace {
struct Play {
    VirtualTime time;
    std::unique_ptr<TimerHost> timers = time.makeTimers();
    Engine engine{*timers, time};
    bool finished = false;
    explicit Play(int trials)
    {
        engine.start(trials, {}, [this] { finished = true; });
    }
    // Draws `n` cards from a deck (0 to 3), each feedback seen to its end.
    void draw(int deck, int n)
    {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(engine.draw(deck, time.nowMs()));
            time.advance(kFeedbackMs);
        }
    }
};
} // namespace

TEST(IowaEngine, EachDecksLossScheduleRepeatsEveryTenDrawsFromIt)
{
    Play p(100);
    p.draw(1, 26);
    QList<int> bigLosses;
    for (int i = 0; i < p.engine.history().size(); ++i)
        if (p.engine.history()[i].loss == -1250)
            bigLosses.append(i + 1);
    EXPECT_EQ(bigLosses, (QList<int>{6, 16, 26}));
    // Another deck's schedule starts at its own position 1.
    p.draw(0, 1);
    EXPECT_EQ(p.engine.history().last().loss, -150);
}

TEST(IowaEngine, OneDeckThroughoutEndsWithItsNetPerTen)
{
    for (const auto &[deck, bank] : {std::pair{0, 500}, {1, 500}, {2, 3500}, {3, 3500}}) {
        Play p(60);
        p.draw(deck, 60);
        ASSERT_TRUE(p.finished);
        EXPECT_EQ(p.engine.bank(), bank) << deck;
    }
}

TEST(IowaEngine, AFixedSequenceGivesTheBankAndBlocksWorkedOutByHand)
{
    // 15 x C, 10 x A, 10 x D, 5 x B:
    // C: +750, losses at its 2nd, 4th, ... 10th, 12th and 14th draw: -350
    // A: +1000 - 1250; D: +500 - 250; B: +500, its -1250 not reached.
    Play p(40);
    p.draw(2, 15);
    p.draw(0, 10);
    p.draw(3, 10);
    p.draw(1, 5);
    ASSERT_TRUE(p.finished);
    const GameRecord r = p.engine.record();
    EXPECT_EQ(r.score, 2000 + 400 - 250 + 250 + 500);
    EXPECT_EQ(r.errors, 15);
    EXPECT_EQ(r.timeSeconds, 0);
    EXPECT_EQ(r.mode, "40t");
    EXPECT_EQ(r.difficulty, "medium");
    EXPECT_EQ(r.details.value("adv_minus_disadv").toInt(), 10);
    // Cards 21 to 40: five A, ten D, five B.
    EXPECT_EQ(r.details.value("last_block_adv").toInt(), 10);
    EXPECT_EQ(r.details.value("final_bank").toInt(), 2900);
    // Cards 1-20: 15 C and 5 A, +10; cards 21-40: 5 A, 10 D, 5 B, 0.
    EXPECT_EQ(r.details.value("net_score_blocks").toArray(), (QJsonArray{10, 0}));
    const rt::TrialRow &first = p.engine.log()[1];
    EXPECT_EQ(first.response, "C");
    EXPECT_TRUE(first.correct);
    EXPECT_EQ(first.outcome, "win=50 loss=-50 net=0 bank=2050");
}

TEST(IowaEngine, NetScoresOfWholeBlocksOfTwenty)
{
    // Decks as letters in the order drawn; "C*19" repeats a letter. The
    // expected nets, block by block, are (C + D) - (A + B) counted by hand.
    const auto history = [](const QString &text) {
        QList<Draw> draws;
        for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
            const int deck = word[0].toLatin1() - 'A';
            for (int n = word.size() > 1 ? word.mid(2).toInt() : 1; n > 0; --n)
                draws.append({deck, 0, 0});
        }
        return draws;
    };
    const struct {
        const char *draws;
        QList<int> nets;
    } cases[] = {
        {"", {}},
        {"C*19", {}},                                                // no whole block
        {"C*20", {20}},                                              // all good
        {"A*10 B*10", {-20}},                                        // all bad
        {"A*5 C*5 B*5 D*5", {0}},                                    // even
        {"A*12 D*8 C*20 B*3", {-4, 20}},                             // the 3 after card 40 are left out
        {"D*20 A*20 C*10 B*10 C*20 D*15 A*5", {20, -20, 0, 20, 10}}, // 100 draws
    };
    for (const auto &c : cases)
        EXPECT_EQ(netScoreBlocks(history(QString::fromLatin1(c.draws))), c.nets) << c.draws;
}

TEST(IowaEngine, ANegativeBankScoresZeroButIsKeptInTheDetails)
{
    Play p(100);
    p.draw(0, 100);
    const GameRecord r = p.engine.record();
    EXPECT_EQ(r.score, 0);
    EXPECT_EQ(r.errors, 100);
    EXPECT_EQ(r.details.value("final_bank").toInt(), -500);
    EXPECT_EQ(r.details.value("adv_minus_disadv").toInt(), -100);
    EXPECT_EQ(r.details.value("net_score_blocks").toArray(), (QJsonArray{-20, -20, -20, -20, -20}));
}

TEST(IowaEngine, PressesDuringTheFeedbackChangeNothing)
{
    Play p(40);
    ASSERT_TRUE(p.engine.draw(3, 0));
    p.time.advance(kFeedbackMs - 1);
    EXPECT_FALSE(p.engine.draw(0, p.time.nowMs()));
    EXPECT_EQ(p.engine.card(), 1);
    EXPECT_EQ(p.engine.bank(), 2050);
    p.time.advance(1);
    EXPECT_FALSE(p.engine.feedback());
    EXPECT_EQ(p.engine.card(), 2);
    p.time.advance(900);
    EXPECT_TRUE(p.engine.draw(0, p.time.nowMs()));
    EXPECT_EQ(p.engine.log()[1].rtMs, 900.0);
    EXPECT_EQ(p.engine.log()[1].onsetMs, kFeedbackMs);
}
