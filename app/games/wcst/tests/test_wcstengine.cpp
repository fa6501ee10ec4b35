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

    // The usual scores of the same play: the first category closed by the
    // sixth sort; under the colour principle the sorts onto reference 1
    // (7, 9 and 11) are perseverative, the last too though a right sort
    // came before it.
    const QJsonObject d = p.engine.record().details;
    EXPECT_EQ(d.value("categories_completed").toInt(), 1);
    EXPECT_EQ(d.value("trials_to_first_category").toInt(), 6);
    EXPECT_EQ(d.value("perseverative_responses").toInt(), 3);
    EXPECT_EQ(d.value("perseverative_errors_heaton").toInt(), 3);
    EXPECT_EQ(d.value("failures_to_maintain_set").toInt(), 0);
}

TEST(WcstEngine, StandardScoresOfHandMadeSequences)
{
    // A sort is written as the rule in force (C colour, S shape, N count)
    // and the rules the chosen reference card fits (lower case, '-' for
    // none); "Cc*6" repeats a sort six times.
    const auto parse = [](const QString &text) {
        QList<Sort> sorts;
        for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
            const QStringList parts = word.split(u'*');
            const QString sort = parts[0];
            Sort one;
            one.rule = sort[0] == u'C' ? Rule::Color : sort[0] == u'S' ? Rule::Shape : Rule::Count;
            one.fits = {sort.contains(u'c'), sort.contains(u's'), sort.contains(u'n')};
            for (int n = parts.size() > 1 ? parts[1].toInt() : 1; n > 0; --n)
                sorts << one;
        }
        return sorts;
    };
    const struct {
        const char *sorts;
        int categories;
        int firstCategory; // 0: none completed
        int persResponses, persErrors, failures;
    } cases[] = {
        // Nothing sorted, or never six in a row: no category, no principle.
        {"", 0, 0, 0, 0, 0},
        {"Cs Cn Cs Cc", 0, 0, 0, 0, 0},
        // After the colour category: Sc and Sc are perseverative errors,
        // Scs a right sort that still fits colour (a perseverative
        // response), Sn an error that is not perseverative.
        {"Cc*6 Sc Sc Ss Scs Sn", 1, 6, 3, 2, 0},
        // Five right, then an error: a failure to maintain set; four are
        // not enough. The category then needs six more: 12 sorts.
        {"Cc*5 Cs Cc*6", 1, 12, 0, 0, 1},
        {"Cc*4 Cs", 0, 0, 0, 0, 0},
        // Two failures in one category, one per run broken.
        {"Cc*5 C- Cc*5 Cn", 0, 0, 0, 0, 2},
        // The principle is the last completed category's rule only: after
        // colour then shape, Nc is an ordinary error, Ns perseverative.
        {"Cc*6 Ss*6 Nc Ns Nn", 2, 6, 1, 1, 0},
        // A failure in the second category whose error fits the principle.
        {"Cc*6 Ss*5 Sc", 1, 6, 1, 1, 1},
        // The run starts again with a new category: four right under the
        // new rule and an error are no failure.
        {"Cc*6 Ss*4 Sn", 1, 6, 0, 0, 0},
        // Every right sort of the third category fits the shape principle,
        // and the sort after it the colour one: seven, none an error.
        {"Nn*6 Ss*6 Ccs*6 Scs", 3, 6, 7, 0, 0},
    };
    for (const auto &c : cases) {
        const StandardScores s = standardScores(parse(QString::fromLatin1(c.sorts)));
        SCOPED_TRACE(c.sorts);
        EXPECT_EQ(s.categoriesCompleted, c.categories);
        EXPECT_EQ(s.trialsToFirstCategory.value_or(0), c.firstCategory);
        EXPECT_EQ(s.trialsToFirstCategory.has_value(), c.firstCategory > 0);
        EXPECT_EQ(s.perseverativeResponses, c.persResponses);
        EXPECT_EQ(s.perseverativeErrors, c.persErrors);
        EXPECT_EQ(s.failuresToMaintainSet, c.failures);
    }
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
    EXPECT_EQ(r.details.value("categories_completed").toInt(), 0);
    EXPECT_TRUE(r.details.value("trials_to_first_category").isNull());
    EXPECT_DOUBLE_EQ(*p.engine.log().last().rtMs, 1000);
}
