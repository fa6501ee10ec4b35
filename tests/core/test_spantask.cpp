// The span engine under virtual time: the staircase up and down, each
// game's stopping rule, backward scoring, the presentation timing and the
// stored records, worked out by hand.
#include "core/spantask.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::span;
using kelvara::test::ScriptedRandom;

namespace {
struct Rig {
    VirtualTime time;
    std::unique_ptr<TimerHost> timers = time.makeTimers();
    ScriptedRandom random{{}, 0.35};
    Engine engine{*timers, time, random, nullptr};
    int finished = 0;
    explicit Rig(const Settings &s)
    {
        engine.start(s, {}, [this] { ++finished; });
    }

    QString expectedText() const
    {
        QString out;
        for (int v : engine.expected())
            out += QString::number(v);
        return out;
    }
    // Waits for the recall of the current sequence and answers it.
    void recall(bool right)
    {
        time.advance(recallOpensAtMs(engine.settings().kind, engine.length()));
        ASSERT_EQ(engine.stage(), Stage::Recall);
        if (engine.settings().kind == Kind::Digits) {
            QString answer = expectedText();
            if (!right)
                answer[0] = answer[0] == u'9' ? u'0' : QChar(answer[0].unicode() + 1);
            engine.type(answer, time.nowMs());
            time.advance(250 + 600);
        } else {
            const QList<int> want = engine.expected();
            for (int i = 0; i < want.size(); ++i) {
                const int item = right || i < want.size() - 1 ? want[i] : (want[i] + 1) % itemCount(engine.settings());
                engine.tap(item, time.nowMs());
            }
            time.advance(right ? 600 : 700);
        }
    }
};
} // namespace

TEST(SpanEngine, DigitSpanClimbsRepeatsAndEndsAtTheSecondFailure)
{
    // From 4: right at 4, 5, 6; wrong at 7; right at 7; wrong at 8.
    Rig rig({Kind::Digits, false, 4, 0});
    for (bool right : {true, true, true, false, true}) {
        rig.recall(right);
        ASSERT_EQ(rig.finished, 0);
    }
    rig.recall(false);
    ASSERT_EQ(rig.finished, 1);
    const GameRecord r = rig.engine.record();
    EXPECT_EQ(r.score, 70);
    EXPECT_EQ(r.errors, 2);
    EXPECT_EQ(r.difficulty, "forward");
    // The length stays where the run ended: the next run starts there.
    EXPECT_EQ(r.mode, "start8");
    EXPECT_EQ(r.details.value("maxSpan").toInt(), 7);
    EXPECT_EQ(r.details.value("correctRounds").toInt(), 4);
    EXPECT_EQ(r.details.value("finalLength").toInt(), 8);
    EXPECT_EQ(rig.engine.log().size(), 6);
    EXPECT_FALSE(rig.engine.log().last().correct);
}

TEST(SpanEngine, DigitsShowOneAtATimeAndTheFieldKeepsOnlyDigits)
{
    Rig rig({Kind::Digits, true, 3, 0});
    // Item i from i × 1100 ms for 700 ms; the recall at 3 × 1100 + 300.
    const QList<int> seq = rig.engine.sequence();
    EXPECT_EQ(rig.engine.lit(), seq[0]);
    rig.time.advance(700);
    EXPECT_EQ(rig.engine.lit(), -1);
    rig.time.advance(400);
    EXPECT_EQ(rig.engine.lit(), seq[1]);
    EXPECT_EQ(rig.engine.type("1", rig.time.nowMs()), ""); // not yet
    rig.time.advance(3 * 1100 + 300 - 1100 - 1);
    EXPECT_EQ(rig.engine.stage(), Stage::Showing);
    rig.time.advance(1);
    EXPECT_EQ(rig.engine.stage(), Stage::Recall);
    EXPECT_EQ(rig.engine.type("1a2", rig.time.nowMs()), "12");
    // Backward: the expected digits are the sequence reversed; a fourth
    // digit is cut away, and the check comes 250 ms after the last one.
    const QString back = QString::number(seq[2]) + QString::number(seq[1]) + QString::number(seq[0]);
    EXPECT_EQ(rig.engine.type(back + "7", rig.time.nowMs()), back);
    rig.time.advance(249);
    EXPECT_EQ(rig.engine.feedback(), Feedback::None);
    rig.time.advance(1);
    EXPECT_EQ(rig.engine.feedback(), Feedback::Right);
    EXPECT_EQ(rig.engine.length(), 4);
}

TEST(SpanEngine, DigitSpanEndsAtAFailureFromRoundTwelve)
{
    // From 1: eleven right answers (lengths 1-11), then a failure in round 12.
    Rig rig({Kind::Digits, false, 1, 0});
    for (int i = 0; i < 11; ++i)
        rig.recall(true);
    EXPECT_EQ(rig.engine.round(), 12);
    rig.recall(false);
    ASSERT_EQ(rig.finished, 1);
    EXPECT_EQ(rig.engine.errors(), 1);
    EXPECT_EQ(rig.engine.record().details.value("maxSpan").toInt(), 11);
}

TEST(SpanEngine, CorsiFailsAtTheFirstWrongTapAndEndsAtTheSecondFailureOfTheRun)
{
    Rig rig({Kind::Corsi, false, 3, 0});
    rig.time.advance(recallOpensAtMs(Kind::Corsi, 3));
    // Blocks light at (i + 1) × 800 ms; the recall opens at (L + 1) × 800.
    EXPECT_EQ(recallOpensAtMs(Kind::Corsi, 3), 3200);
    // The sequence's second block tapped first fails at once.
    EXPECT_TRUE(rig.engine.tap(rig.engine.expected()[1], rig.time.nowMs()));
    EXPECT_EQ(rig.engine.feedback(), Feedback::Wrong);
    EXPECT_FALSE(rig.engine.tap(rig.engine.expected()[0], rig.time.nowMs())); // during feedback
    rig.time.advance(700);
    rig.recall(true);
    ASSERT_EQ(rig.finished, 0);
    rig.recall(false);
    ASSERT_EQ(rig.finished, 1);
    const GameRecord r = rig.engine.record();
    EXPECT_EQ(r.score, 200 * 3 - 50 * 2);
    EXPECT_EQ(r.mode, "start-3");
    EXPECT_EQ(r.details.value("span").toInt(), 3);
}

TEST(SpanEngine, SpatialSpanEndsOnlyAtTwoFailuresInARow)
{
    Rig rig({Kind::Spatial, false, 2, 4});
    EXPECT_TRUE(rig.engine.settings().backward); // always backward
    for (bool right : {false, true, false, true}) {
        rig.recall(right);
        ASSERT_EQ(rig.finished, 0);
    }
    rig.recall(false);
    ASSERT_EQ(rig.finished, 0);
    rig.recall(false);
    ASSERT_EQ(rig.finished, 1);
    const GameRecord r = rig.engine.record();
    EXPECT_EQ(r.errors, 4); // all failures, not the ones in a row
    EXPECT_EQ(r.details.value("span").toInt(), 3);
    EXPECT_EQ(r.score, 250 * 3 - 50 * 4);
    EXPECT_EQ(r.mode, "4x4-backward");
}

TEST(SpanEngine, APerfectSpatialRunEndsAtTheWholeGrid)
{
    Rig rig({Kind::Spatial, true, 2, 3});
    for (int len = 2; len <= 9; ++len) {
        ASSERT_EQ(rig.engine.length(), len);
        rig.recall(true);
    }
    ASSERT_EQ(rig.finished, 1);
    const GameRecord r = rig.engine.record();
    EXPECT_EQ(r.details.value("span").toInt(), 9);
    EXPECT_EQ(r.score, 2250);
    EXPECT_EQ(r.details.value("grid").toInt(), 3);
    // Every sequence draws distinct cells.
    for (const rt::TrialRow &row : rig.engine.log()) {
        const QStringList cells = row.stimulus.split(' ');
        EXPECT_EQ(QSet<QString>(cells.begin(), cells.end()).size(), cells.size());
    }
}
