// Card sorting under virtual time and a scripted random source (every draw
// 0: the colour rule, and each card a red circle, matching reference 1 by
// colour and count and reference 4 by shape): the change after six right
// sorts, the perseverative rule around a change, and the score.
#include "../wcstengine.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::wcst;
using kelvara::test::ScriptedRandom;

TEST(WcstEngine, ACardIdenticalToAReferenceIsRightThereUnderEveryRule)
{
    const auto &refs = referenceCards();
    for (int i = 0; i < 4; ++i)
        for (Rule r : {Rule::Color, Rule::Shape, Rule::Count}) {
            EXPECT_TRUE(matches(refs[i], refs[i], r));
            for (int j = 0; j < 4; ++j) // the references share nothing
                if (j != i)
                    EXPECT_FALSE(matches(refs[i], refs[j], r));
        }
}

namespace {
struct Play {
    VirtualTime time;
    ScriptedRandom random{{}, 0.0};
    std::unique_ptr<TimerHost> timers = time.makeTimers();
    Engine engine{*timers, time, random};
    bool finished = false;
    explicit Play(int trials)
    {
        engine.start(trials, {}, [this] { finished = true; });
    }
    bool sort(int ref)
    {
        const bool counted = engine.sort(ref, time.nowMs());
        time.advance(kFeedbackMs);
        return counted;
    }
};
} // namespace

TEST(WcstEngine, SixRightSortsChangeTheRuleAndOldRuleErrorsArePerseverativeUntilARightSort)
{
    Play p(20);
    ASSERT_EQ(p.engine.rule(), Rule::Color);
    ASSERT_EQ(p.engine.card(), (Card{0, 0, 1}));
    for (int i = 0; i < 5; ++i)
        p.sort(0);
    EXPECT_EQ(p.engine.rule(), Rule::Color);
    // The sixth: the rule changes once its feedback is over, never to itself.
    EXPECT_TRUE(p.engine.sort(0, p.time.nowMs()));
    EXPECT_EQ(p.engine.rule(), Rule::Color);
    // A sort while the feedback is shown is not counted.
    EXPECT_FALSE(p.engine.sort(3, p.time.nowMs()));
    p.time.advance(kFeedbackMs);
    EXPECT_EQ(p.engine.rule(), Rule::Shape);
    EXPECT_EQ(p.engine.previousRule(), Rule::Color);
    EXPECT_TRUE(p.engine.shifted());

    p.sort(0); // by the old colour rule: perseverative
    p.sort(1); // green star: neither rule, an ordinary error; the flag stays
    EXPECT_TRUE(p.engine.shifted());
    p.sort(0); // old rule again: perseverative
    p.sort(3); // circle by shape: right, the flag clears
    EXPECT_FALSE(p.engine.shifted());
    p.sort(0); // old rule now: an ordinary error
    EXPECT_EQ(p.engine.correct(), 7);
    EXPECT_EQ(p.engine.errors(), 4);
    EXPECT_EQ(p.engine.perseverative(), 2);
    EXPECT_EQ(p.engine.record().score, 50 * 7 - 30 * 4 - 50 * 2);

    const QList<rt::TrialRow> &log = p.engine.log();
    ASSERT_EQ(log.size(), 11);
    EXPECT_EQ(log[6].condition, "shape");
    EXPECT_EQ(log[6].stimulus, "R circle 1");
    EXPECT_EQ(log[6].correctResponse, "4");
    EXPECT_EQ(log[6].response, "1");
    EXPECT_EQ(log[6].outcome, "perseverative");
    EXPECT_EQ(log[7].outcome, "");
    EXPECT_EQ(log[10].outcome, "");
}

TEST(WcstEngine, ThePlayEndsAfterTheLastCardsFeedbackWithItsRecord)
{
    Play p(20);
    for (int i = 0; i < 19; ++i)
        p.sort(i % 2 ? 1 : 2); // all wrong under colour
    EXPECT_FALSE(p.finished);
    p.time.advance(1000);
    p.engine.sort(2, p.time.nowMs());
    p.time.advance(kFeedbackMs - 1);
    EXPECT_FALSE(p.finished);
    p.time.advance(1);
    ASSERT_TRUE(p.finished);
    const GameRecord r = p.engine.record();
    EXPECT_EQ(r.score, 0); // never below zero
    EXPECT_EQ(r.errors, 20);
    EXPECT_EQ(r.mode, "20t");
    EXPECT_EQ(r.difficulty, "medium");
    EXPECT_DOUBLE_EQ(r.timeSeconds, 20 * 0.6 + 1.0);
    EXPECT_EQ(r.details.value("perseverative").toInt(), 0);
    EXPECT_DOUBLE_EQ(*p.engine.log().last().rtMs, 1000);
}
