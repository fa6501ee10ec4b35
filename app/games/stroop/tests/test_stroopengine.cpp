// The colour-word Stroop game's engine under virtual time and a scripted
// random source: the stored record by the game's formulas, worked out by
// hand.
#include "../stroopengine.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::stroop;
using kelvara::test::ScriptedRandom;

namespace {
const QStringList kColours{"red", "blue", "green", "yellow"};

struct Rig {
    VirtualTime time;
    std::unique_ptr<TimerHost> timers = time.makeTimers();
    ScriptedRandom random;
    Engine engine{*timers, time, random, nullptr, kColours};
    int finished = 0;
    explicit Rig(QList<double> u) : random(std::move(u), 0.1) {}
    void start(Mode mode)
    {
        engine.start(mode, {}, [this] { ++finished; });
    }
    // An answer `rt` ms after the word came.
    void answer(const QString &colour, int rt)
    {
        time.advance(rt);
        engine.respond(colour, time.nowMs());
    }
};

// One trial: the random values it draws (the word, then whether it is
// incongruent, then the ink until it differs), what it shows, the answer.
struct Trial {
    QList<double> u;
    const char *word;
    const char *ink;
    const char *answer;
    int rt;
};
} // namespace

TEST(StroopEngine, TwentyAnswersStoreHitsErrorsAndTheInterferenceOfRoundedMeans)
{
    const Trial opening[] = {
        {{0.1, 0.7}, "red", "red", "red", 500},                     // 0.7 is not below 0.7: congruent; hit
        {{0.3, 0.2, 0.6}, "blue", "green", "green", 700},           // incongruent; hit
        {{0.6, 0.69, 0.55, 0.9}, "green", "yellow", "yellow", 795}, // the ink drawn again; hit
        {{0.99, 0.95}, "yellow", "yellow", "blue", 400},            // error
        {{0.0, 0.0, 0.3}, "red", "blue", "red", 650},               // the word, not the ink: error
        {{0.26, 0.8}, "blue", "blue", "blue", 601},                 // hit
    };
    QList<double> u;
    for (const Trial &t : opening)
        u += t.u;
    // Fourteen more: RED in blue, answered in 600 ms.
    for (int i = 0; i < 14; ++i)
        u += {0.1, 0.1, 0.3};
    Rig rig(u);
    rig.start(Mode::Ink);
    int n = 0;
    for (const Trial &t : opening) {
        SCOPED_TRACE(++n);
        rig.time.advance(0);
        EXPECT_EQ(rig.engine.word(), t.word);
        EXPECT_EQ(rig.engine.ink(), t.ink);
        EXPECT_EQ(rig.engine.trials()->trial(), n);
        rig.answer(t.answer, t.rt);
    }
    for (int i = 0; i < 14; ++i) {
        rig.time.advance(0);
        ASSERT_EQ(rig.engine.trials()->current().stimulus, "red/blue");
        rig.answer("blue", 600);
    }
    // The next word follows the last answer at once; the twentieth ends it.
    rig.time.advance(0);
    ASSERT_EQ(rig.finished, 1);
    EXPECT_EQ(rig.random.used(), u.size());
    const GameRecord r = rig.engine.record();
    EXPECT_EQ(r.score, 18);
    EXPECT_EQ(r.errors, 2);
    EXPECT_EQ(r.difficulty, "ink");
    EXPECT_EQ(r.mode, "20t");
    // 500 + 700 + 795 + 400 + 650 + 601 + 14 * 600 ms, with no pause.
    EXPECT_DOUBLE_EQ(r.timeSeconds, 12.046);
    EXPECT_DOUBLE_EQ(rig.engine.elapsedSeconds(), 12.046);
    // Congruent (500 + 601) / 2 = 550.5 -> 551; incongruent
    // (700 + 795 + 14 * 600) / 16 = 618.4375 -> 618; 618 - 551 = 67 (the
    // unrounded difference would round to 68).
    EXPECT_EQ(r.details.value("hits").toInt(), 18);
    EXPECT_EQ(r.details.value("errors").toInt(), 2);
    EXPECT_EQ(r.details.value("mean_rt_congruent").toDouble(), 551);
    EXPECT_EQ(r.details.value("mean_rt_incongruent").toDouble(), 618);
    EXPECT_EQ(r.details.value("interference_ms").toDouble(), 67);

    const auto &log = rig.engine.trials()->log();
    ASSERT_EQ(log.size(), 20);
    EXPECT_EQ(log[0].condition, "congruent");
    EXPECT_EQ(log[2].condition, "incongruent");
    EXPECT_EQ(log[2].stimulus, "green/yellow");
    EXPECT_EQ(log[4].correctResponse, "blue");
    EXPECT_EQ(log[4].response, "red");
    EXPECT_FALSE(log[4].correct);
    EXPECT_EQ(log[5].onsetMs, 500 + 700 + 795 + 400 + 650);
    EXPECT_EQ(log[5].rtMs, 601.0);
}

TEST(StroopEngine, ByWordTheTargetIsTheMeaningAndAnEmptyListStoresNoInterference)
{
    // Every word incongruent (GREEN in red): by meaning, "green" is right.
    QList<double> u;
    for (int i = 0; i < kTrials; ++i)
        u += {0.6, 0.5, 0.0};
    Rig rig(u);
    rig.start(Mode::Word);
    EXPECT_EQ(rig.engine.trials()->current().correctResponse, "green");
    // Answers by ink are errors; wrong answers move on too.
    for (int i = 0; i < 10; ++i)
        rig.answer("red", 300);
    for (int i = 0; i < 10; ++i)
        rig.answer("green", 451);
    rig.time.advance(0);
    ASSERT_EQ(rig.finished, 1);
    const GameRecord r = rig.engine.record();
    EXPECT_EQ(r.difficulty, "word");
    EXPECT_EQ(r.score, 10);
    EXPECT_EQ(r.errors, 10);
    EXPECT_EQ(r.details.value("mean_rt_congruent").toDouble(), 0);
    EXPECT_EQ(r.details.value("mean_rt_incongruent").toDouble(), 451);
    EXPECT_EQ(r.details.value("interference_ms").toDouble(), 0);
}

TEST(StroopEngine, ACongruentWordHasOneTargetInBothModesAndTheTimeRunsInTenths)
{
    for (Mode mode : {Mode::Ink, Mode::Word}) {
        Rig rig({0.8, 0.9});
        rig.start(mode);
        rig.time.advance(0);
        EXPECT_EQ(rig.engine.trials()->current().condition, "congruent");
        EXPECT_EQ(rig.engine.trials()->current().correctResponse, "yellow");
        // Refreshed every 100 ms, not in between.
        rig.time.advance(250);
        EXPECT_DOUBLE_EQ(rig.engine.elapsedSeconds(), 0.2);
        rig.time.advance(50);
        EXPECT_DOUBLE_EQ(rig.engine.elapsedSeconds(), 0.3);
        // Leaving stops every timer.
        rig.engine.cancel();
        EXPECT_EQ(rig.time.pending(), 0);
    }
    EXPECT_EQ(modeFromText("word"), Mode::Word);
    for (const char *other : {"ink", "", "WORD", "words"})
        EXPECT_EQ(modeFromText(other), Mode::Ink) << other;
}
