// Reversal learning under virtual time and a scripted random source: the
// reversal rule's edges, rewards and the bank, the measures of a fixed log
// worked out by hand, and STOP.
#include "../prlengine.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::prl;
using kelvara::test::ScriptedRandom;

namespace {
// The random source is read in this order: the better option at the start
// (below 0.5: A), then for each choice its outcome and, after its feedback,
// the reversal threshold.
struct Play {
    VirtualTime time;
    ScriptedRandom random;
    std::unique_ptr<TimerHost> timers = time.makeTimers();
    Engine engine{*timers, time, random};
    bool finished = false;
    Play(const QString &difficulty, QList<double> draws, double rest) : random(std::move(draws), rest)
    {
        engine.start(difficulty, {}, [this] { finished = true; });
    }
    void choose(int option, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(engine.choose(option, time.nowMs()));
            time.advance(kFeedbackMs);
        }
    }
};
} // namespace

TEST(PrlEngine, OnMediumARunOfSevenNeverReversesAndARunOfTwelveAlwaysDoes)
{
    // Every draw 0.999 after A is chosen better: rewards never come (U >= p)
    // and each threshold is the most, 12.
    Play most("medium", {0.1}, 0.999);
    most.choose(0, 11);
    EXPECT_EQ(most.engine.reversals(), 0);
    most.choose(0);
    EXPECT_EQ(most.engine.reversals(), 1);
    EXPECT_EQ(most.engine.better(), 1);
    EXPECT_EQ(most.engine.run(), 0);
    EXPECT_EQ(most.engine.trialInBlock(), 0);
    // Every draw 0: rewards always, each threshold the least, 8.
    Play least("medium", {0.1}, 0.0);
    least.choose(0, 7);
    EXPECT_EQ(least.engine.reversals(), 0);
    least.choose(0);
    EXPECT_EQ(least.engine.reversals(), 1);
    EXPECT_EQ(least.engine.bank(), 100 + 8 * 10);
}

TEST(PrlEngine, AWrongChoiceMayPayAndStillBreaksTheRun)
{
    // A better; A rewarded (U < 0.8); B with U = 0.9: a wrong choice pays.
    Play p("medium", {0.1, 0.5, 0.999, 0.9, 0.999}, 0.999);
    ASSERT_TRUE(p.engine.choose(0, 0));
    EXPECT_EQ(p.engine.bank(), 110);
    EXPECT_EQ(p.engine.feedbackChoice(), 0);
    EXPECT_TRUE(p.engine.feedbackReward());
    // Choices while the feedback is shown are ignored.
    EXPECT_FALSE(p.engine.choose(1, 100));
    p.time.advance(kFeedbackMs);
    EXPECT_EQ(p.engine.run(), 1);
    p.choose(1);
    EXPECT_EQ(p.engine.bank(), 120);
    EXPECT_EQ(p.engine.run(), 0);
    EXPECT_TRUE(p.engine.entries().last().isError);
    EXPECT_EQ(p.engine.log().last().outcome, "reward");
    EXPECT_EQ(p.engine.log().last().correctResponse, "A");
}

TEST(PrlEngine, PerseverativeErrorsAreRunsOfThreeWrongChoicesOfOneOption)
{
    const auto errors = [](const QList<int> &choices) {
        QList<Entry> log;
        for (int c : choices)
            log.append({int(log.size()), c, 1 - c, false, true, 0, int(log.size())});
        return measure(log).perseverativeErrors;
    };
    EXPECT_EQ(errors({0, 0}), 0);
    EXPECT_EQ(errors({0, 0, 0}), 1);
    EXPECT_EQ(errors({0, 0, 0, 0}), 2);
    EXPECT_EQ(errors({0, 1, 0}), 0);
    EXPECT_EQ(errors({0, 0, 1, 1, 1, 0, 0, 0}), 2);
}

TEST(PrlEngine, PostReversalPerseverativeErrorsAreOldChoicesUntilTheNewOptionIsFirstChosen)
{
    // Each case: the blocks of a log, one letter a choice, r right and e
    // wrong, blocks split by '|' (the first block precedes any reversal).
    // The count by hand: the e's that open each block after the first.
    const struct {
        const char *log;
        int expected;
    } cases[] = {
        {"", 0},
        {"eeerr", 0},           // no reversal: errors of the first block never count
        {"rrr|eeere", 3},       // three old choices, then the new one; the later e is not counted
        {"rrr|r", 0},           // switched at once
        {"rr|eer|eeeer|re", 6}, // 2 after the first reversal, 4 after the second
        {"rr|eeee", 4},         // never switched before the end
        {"e|e|e", 2},           // every block opened by one old choice
    };
    for (const auto &c : cases) {
        QList<Entry> log;
        int block = 0, inBlock = 0, better = 0;
        for (const char *s = c.log; *s; ++s) {
            if (*s == '|') {
                ++block;
                inBlock = 0;
                better = 1 - better;
                continue;
            }
            const bool right = *s == 'r';
            const int choice = right ? better : 1 - better;
            log.append({int(log.size()), choice, better, right, !right, block, inBlock++});
        }
        EXPECT_EQ(measure(log).postReversalPerseverativeErrors, c.expected) << c.log;
    }
}

TEST(PrlEngine, MeasuresOfAFixedLog)
{
    // choice, better, reward, block, trial in block
    const struct {
        int choice, better;
        bool reward;
        int block, inBlock;
    } rows[] = {{0, 0, true, 0, 0}, {0, 0, false, 0, 1}, {1, 0, true, 0, 2},
                {1, 1, true, 1, 0}, {0, 1, false, 1, 1}, {0, 1, true, 1, 2}};
    QList<Entry> log;
    for (const auto &r : rows)
        log.append({int(log.size()), r.choice, r.better, r.reward, r.choice != r.better, r.block, r.inBlock});
    const Measures m = measure(log);
    EXPECT_EQ(m.errors, 3);
    EXPECT_EQ(m.hits, 3);
    EXPECT_EQ(m.reversalErrors, 2);
    EXPECT_EQ(m.perseverativeErrors, 0);
    // Wins at 0, 2, 3: stayed after 0 and 2, not after 3.
    EXPECT_DOUBLE_EQ(m.winStay, 2.0 / 3);
    // Losses at 1 and 4: shifted after 1 only.
    EXPECT_DOUBLE_EQ(m.loseShift, 0.5);
    // Block 1's first trials: 3 right, 4 and 5 wrong.
    EXPECT_DOUBLE_EQ(m.postReversalAccuracy, 1.0 / 3);
    EXPECT_DOUBLE_EQ(m.accuracy, 0.5);
    // No choices at all: every rate 0.
    const Measures none = measure({});
    EXPECT_EQ(none.accuracy, 0);
    EXPECT_EQ(none.winStay, 0);
    EXPECT_EQ(none.postReversalAccuracy, 0);
}

TEST(PrlEngine, StopSavesTheChoicesSoFar)
{
    Play p("easy", {0.9}, 0.95); // B better; no reward for the right option
    p.choose(1, 4);              // right, unpaid: -5 each
    p.choose(0, 6);              // wrong, paid: +10 each
    p.time.advance(2000);
    p.engine.stop();
    ASSERT_TRUE(p.finished);
    const GameRecord r = p.engine.record();
    EXPECT_EQ(r.score, 100 - 20 + 60);
    EXPECT_EQ(r.mode, "40t-90%");
    EXPECT_EQ(r.difficulty, "easy");
    EXPECT_EQ(r.errors, 6);
    EXPECT_DOUBLE_EQ(r.timeSeconds, 10 * 0.6 + 2.0);
    EXPECT_EQ(r.details.value("n_trials").toInt(), 10);
    EXPECT_EQ(r.details.value("hits").toInt(), 4);
    EXPECT_EQ(r.details.value("perseverative_errors").toInt(), 4);
    EXPECT_EQ(r.details.value("post_reversal_perseverative_errors").toInt(), 0); // no reversal
    EXPECT_EQ(r.details.value("final_bank").toInt(), 140);
    EXPECT_DOUBLE_EQ(r.details.value("win_stay_rate").toDouble(), 1.0);    // 5 of the 5 wins before the last
    EXPECT_DOUBLE_EQ(r.details.value("lose_shift_rate").toDouble(), 0.25); // 1 of 4
    EXPECT_DOUBLE_EQ(r.details.value("accuracy").toDouble(), 0.4);
}

TEST(PrlEngine, ANegativeBankScoresZeroAndIsKept)
{
    // A better and chosen 16 times, never paid; the run of 16 reverses it,
    // and ten more choices of A are wrong and punished.
    QList<double> draws{0.1};
    for (int i = 0; i < 16; ++i)
        draws << 0.95 << 0.95;
    for (int i = 0; i < 10; ++i)
        draws << 0.1 << 0.95;
    Play p("hard", draws, 0.95);
    p.choose(0, 26);
    p.engine.stop();
    EXPECT_EQ(p.engine.reversals(), 1);
    EXPECT_EQ(p.engine.record().score, 0);
    EXPECT_EQ(p.engine.record().details.value("final_bank").toInt(), 100 - 26 * 5);
    EXPECT_EQ(p.engine.record().details.value("reversal_errors").toInt(), 10);
    // All ten choices after the reversal were of the old option.
    EXPECT_EQ(p.engine.record().details.value("post_reversal_perseverative_errors").toInt(), 10);
}
