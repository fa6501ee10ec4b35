// Math sprint: the problem ranges per difficulty and level, typed input in
// the program's scripts, and a scripted run with its points, ticks and
// pauses worked out by hand.
#include "core/mathsprint.h"
#include "core/typedinput.h"
#include "core/virtualtime.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::sprint;

// Checks the problem generator, the reading of typed numbers and the timed engine of math sprint.
// Problems come from a seeded random source, so each run repeats exactly, and the engine's time
// moves only when a test advances it. Right answers are taken from e.problem(), so the tests need
// not know which problems are drawn.
TEST(MathSprint, ProblemRangesByDifficultyAndLevel)
{
    const struct {
        const char *difficulty;
        int level;
        bool products;
        int sumMax;       // largest a or b of + and -
        int factorMax[2]; // largest a and b of *
    } cases[] = {
        {"easy", 0, false, 24, {0, 0}},     {"easy", 7, false, 64, {0, 0}},   {"medium", 0, true, 54, {12, 11}},
        {"medium", 5, true, 154, {27, 21}}, {"hard", 2, true, 184, {28, 20}}, {"anything", 0, true, 104, {20, 16}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.difficulty) + " " + std::to_string(c.level));
        test::SeededRandom random(21);
        bool sawProduct = false;
        int maxSum = 0, maxA = 0, maxB = 0;
        // With this many draws the largest values seen must equal the table's bounds, so a range
        // that is too narrow fails just as one that is too wide.
        for (int k = 0; k < 5000; ++k) {
            const Problem p = generate(c.difficulty, c.level, random);
            if (p.op == u'*') {
                sawProduct = true;
                EXPECT_EQ(p.answer, p.a * p.b);
                maxA = std::max(maxA, p.a);
                maxB = std::max(maxB, p.b);
            } else {
                EXPECT_GE(p.answer, 0) << "a difference below zero";
                EXPECT_EQ(p.answer, p.op == u'+' ? p.a + p.b : p.a - p.b);
                maxSum = std::max({maxSum, p.a, p.b});
                // Operands of + and - start at 1, while a difference of 0 is allowed.
                EXPECT_GE(std::min(p.a, p.b), 1);
            }
        }
        EXPECT_EQ(sawProduct, c.products);
        EXPECT_EQ(maxSum, c.sumMax);
        if (c.products) {
            EXPECT_EQ(maxA, c.factorMax[0]);
            EXPECT_EQ(maxB, c.factorMax[1]);
        }
    }
}

TEST(MathSprint, TypedNumbersInEveryScript)
{
    const struct {
        const char *typed;
        // Empty means the text is refused: a lone sign, no digits, a stray letter, or a number too
        // large for a 32-bit int.
        std::optional<int> value;
    } cases[] = {{"07", 7},    {"०७", 7}, {"０７", 7}, {"-5", -5}, {"−5", -5},          {"－５", -5},
                 {" 12 ", 12}, {"-", {}}, {"", {}},    {"1a", {}}, {"99999999999", {}}, {"४२", 42}};
    for (const auto &c : cases)
        EXPECT_EQ(typed::parseInteger(QString::fromUtf8(c.typed)), c.value) << c.typed;
    // This one filters where parseInteger refuses: letters are dropped, and the digits and the
    // minus become their ASCII forms.
    EXPECT_EQ(typed::numericOnly(QString::fromUtf8("a१२b−")), "12-");
    // The e and its combining accent become one character, the capital is lowered and the outer
    // spaces go.
    EXPECT_EQ(typed::normalisedWord(QString::fromUtf8(" Fe\u0301e ")), QString::fromUtf8("fée"));
}

TEST(MathSprint, ScriptedRunOfThirtySeconds)
{
    VirtualTime time;
    auto timers = time.makeTimers();
    test::SeededRandom random(8);
    Engine e(*timers, time, random);
    QList<int> ticks;
    bool finished = false;
    e.start("easy", 30, {{}, [&](int s) { ticks.append(s); }, [&] { finished = true; }});
    // Fifteen right answers in a row: 12, 14, … 40 points.
    int expected = 0;
    for (int k = 1; k <= 15; ++k) {
        // A round takes 700 + 250 ms, so fifteen take 14.25 s and the run of 30 s is still going
        // afterwards.
        time.advance(700);
        ASSERT_TRUE(e.submit(QString::number(e.problem().answer), time.nowMs()));
        // A second answer during the 250 ms mark is not judged.
        EXPECT_FALSE(e.submit("1", time.nowMs()));
        // The bonus is 2 points per answer in the streak, at most 30: k = 1 gives 12 and k = 15
        // gives 40.
        expected += 10 + std::min(2 * k, 30);
        EXPECT_EQ(e.score(), expected);
        time.advance(250);
    }
    EXPECT_EQ(e.score(), 12 + 14 + 16 + 18 + 20 + 22 + 24 + 26 + 28 + 30 + 32 + 34 + 36 + 38 + 40);
    EXPECT_EQ(e.level(), 3);
    EXPECT_EQ(e.bestStreak(), 15);
    // Empty input is ignored; "-" is wrong (−5) and breaks the streak.
    EXPECT_FALSE(e.submit("  ", time.nowMs()));
    // True means the answer was judged, not that it was right.
    EXPECT_TRUE(e.submit("-", time.nowMs()));
    EXPECT_EQ(e.score(), expected - 5);
    EXPECT_EQ(e.streak(), 0);
    time.advance(250);
    // The next right answer earns 12 again.
    EXPECT_TRUE(e.submit(QString::number(e.problem().answer), time.nowMs()));
    EXPECT_EQ(e.score(), expected - 5 + 12);
    time.advance(250);
    EXPECT_FALSE(finished);
    // 14.75 s have passed, so this single step crosses the last five seconds and the end of the
    // run.
    time.advance(30000);
    EXPECT_TRUE(finished);
    EXPECT_EQ(ticks, QList<int>({5, 4, 3, 2, 1}));
    EXPECT_EQ(e.correct(), 16);
    EXPECT_EQ(e.errors(), 1);
    // Only judged answers are logged: 16 right and 1 wrong. Blank input and answers during the
    // mark leave no entry.
    EXPECT_EQ(e.log().size(), 17);
    EXPECT_FALSE(e.submit("3", time.nowMs()));
}

TEST(MathSprint, AWrongAnswerNeverTakesTheScoreBelowZero)
{
    VirtualTime time;
    auto timers = time.makeTimers();
    test::SeededRandom random(2);
    Engine e(*timers, time, random);
    e.start("medium", 60, {});
    // One more than the answer is sure to be wrong. The 5 points lost would give -5, but the score
    // stops at 0 while the error still counts.
    EXPECT_TRUE(e.submit(QString::number(e.problem().answer + 1), 0));
    EXPECT_EQ(e.score(), 0);
    EXPECT_EQ(e.errors(), 1);
}
