// Number patterns: each rule from its draws, the options' offsets, the
// pools per difficulty and the feedback's timing.
#include "../patternengine.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::pattern;

TEST(PatternRules, ItemsAndAnswerFromTheDraws)
{
    struct Case {
        Rule rule;
        QList<double> draws;
        QList<int> items;
        int answer;
    };
    const double top = 0.999;
    const QList<Case> cases = {
        {Rule::Add, {0.0, 0.0}, {1, 3, 5, 7}, 9},
        {Rule::Add, {top, top}, {9, 16, 23, 30}, 37},
        {Rule::Subtract, {0.0, top}, {30, 22, 14, 6}, -2}, // the lowest answer
        {Rule::Double, {0.5}, {3, 6, 12, 24}, 48},
        {Rule::Triple, {top}, {3, 9, 27, 81}, 243},
        {Rule::Square, {0.0}, {1, 4, 9, 16}, 25},
        {Rule::Arith2, {0.0, 0.0}, {1, 2, 4, 7}, 11},
        {Rule::Fib, {0.0, 0.0}, {1, 2, 3, 5}, 8},
        {Rule::Fib, {top, top}, {3, 5, 8, 13}, 21},
        {Rule::Alternating, {0.0, 0.0, 0.0}, {2, 5, 4, 7}, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(ruleId(c.rule).toStdString());
        test::ScriptedRandom random(c.draws);
        const Problem p = make(c.rule, random);
        EXPECT_EQ(p.items, c.items);
        EXPECT_EQ(p.answer, c.answer);
    }
    EXPECT_EQ(pool("easy").size(), 3);
    EXPECT_EQ(pool("medium").size(), 5);
    EXPECT_TRUE(pool("hard").contains(Rule::Fib));
    EXPECT_FALSE(pool("hard").contains(Rule::Subtract));
    EXPECT_EQ(pool("unknown"), pool("easy"));
}

TEST(PatternRules, OptionsAreFourDistinctValuesAtTheirOffsets)
{
    test::SeededRandom random(3);
    for (int run = 0; run < 200; ++run) {
        const QList<int> o = options(16, random);
        ASSERT_EQ(o.size(), 4);
        EXPECT_TRUE(o.contains(16));
        EXPECT_EQ(QSet<int>(o.begin(), o.end()).size(), 4);
        // max(1, round(2.4)) = 2, plus 1 … 5: offsets 3 to 7.
        for (int v : o)
            if (v != 16)
                EXPECT_TRUE(std::abs(v - 16) >= 3 && std::abs(v - 16) <= 7) << v;
    }
    for (int run = 0; run < 200; ++run)
        for (int v : options(-2, random))
            EXPECT_GT(v, -1000);
}

TEST(PatternEngine, FeedbackThenTheNextTrialOrTheEnd)
{
    VirtualTime time;
    auto timers = time.makeTimers();
    test::SeededRandom random(4);
    Engine e(*timers, time, random);
    bool finished = false;
    e.start("hard", 2, {}, [&] { finished = true; });
    const Problem first = e.problem();
    const int right = int(first.options.indexOf(first.answer));
    EXPECT_TRUE(e.answer(right, 1000));
    EXPECT_FALSE(e.answer(0, 1000)); // during the feedback
    EXPECT_TRUE(e.feedbackRight());
    time.advance(700);
    EXPECT_EQ(e.trial(), 2);
    EXPECT_EQ(e.feedbackOption(), -1);
    e.answer((int(e.problem().options.indexOf(e.problem().answer)) + 1) % 4, time.nowMs());
    EXPECT_FALSE(e.feedbackRight());
    time.advance(700);
    EXPECT_TRUE(finished);
    EXPECT_EQ(e.hits(), 1);
    EXPECT_EQ(e.errors(), 1);
}

TEST(PatternRules, ARepeatingSourceStillGivesFourOptions)
{
    test::ScriptedRandom same({}, 0.37);
    const QList<int> o = options(20, same);
    EXPECT_EQ(QSet<int>(o.begin(), o.end()).size(), 4);
    EXPECT_TRUE(o.contains(20));
}
