// Choice reaction time's engine under virtual time and a scripted random
// source: the stored record by the game's formulas, worked out by hand.
#include "../choicertengine.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::choicert;
using kelvara::test::ScriptedRandom;

namespace {
struct Rig {
    VirtualTime time;
    std::unique_ptr<TimerHost> timers = time.makeTimers();
    ScriptedRandom random;
    Engine engine{*timers, time, random, nullptr};
    int finished = 0;
    explicit Rig(QList<double> u, double rest = 0.5) : random(std::move(u), rest) {}
    void start(Mode mode, int trials)
    {
        engine.start({mode, trials}, {}, [this] { ++finished; });
    }
    // Past the foreperiod, then an answer `rt` ms after the onset.
    void answer(int foreperiod, const QString &dir, int rt)
    {
        time.advance(foreperiod + rt);
        engine.respond(dir, time.nowMs());
        time.advance(350);
    }
};
} // namespace

TEST(ChoiceRtEngine, ARunStoresHitsErrorsAndTheMeanOfCorrectTimes)
{
    // Per trial: the direction's U, then the foreperiod's U.
    Rig rig({0.1, 0.5, 0.7, 0.0, 0.2, 0.25});
    rig.start(Mode::TwoDirections, 3);
    EXPECT_EQ(rig.engine.trials()->current().correctResponse, "left");
    // A press before the arrow is nothing.
    rig.time.advance(1000);
    EXPECT_FALSE(rig.engine.respond("left", rig.time.nowMs()));
    rig.answer(200, "left", 400); // foreperiod 600 + 1200 * 0.5 = 1200: hit, 400 ms
    rig.answer(600, "left", 300); // right arrow: error
    rig.answer(900, "left", 351); // hit, 351 ms
    ASSERT_EQ(rig.finished, 1);
    const GameRecord r = rig.engine.record();
    // m = (400 + 351) / 2 = 375.5; 200 - 50 - 37.55 = 112.45
    EXPECT_EQ(r.score, 112);
    EXPECT_EQ(r.errors, 1);
    EXPECT_EQ(r.difficulty, "easy");
    EXPECT_EQ(r.mode, "3t-2dir");
    EXPECT_DOUBLE_EQ(r.timeSeconds, (1200 + 400 + 350 + 600 + 300 + 350 + 900 + 351 + 350) / 1000.0);
    EXPECT_EQ(r.details.value("mean_rt").toDouble(), 376); // halves up
    EXPECT_EQ(r.details.value("hits").toInt(), 2);
    EXPECT_EQ(rig.engine.cardScore(), 112); // 200 - 50 - 37.6
    const auto &log = rig.engine.trials()->log();
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[1].stimulus, "right");
    EXPECT_EQ(log[1].response, "left");
    EXPECT_EQ(log[1].rtMs, 300.0);
    EXPECT_EQ(log[2].onsetMs, 1200 + 400 + 350 + 600 + 300 + 350 + 900);
}

TEST(ChoiceRtEngine, NoCorrectAnswerMeansAMeanOfZeroAndAScoreOfZero)
{
    Rig rig({0.9, 0.0, 0.9, 0.0});
    rig.start(Mode::FourDirections, 2);
    EXPECT_EQ(rig.engine.trials()->current().correctResponse, "down");
    rig.answer(600, "up", 500);
    rig.answer(600, "left", 450);
    const GameRecord r = rig.engine.record();
    EXPECT_EQ(r.score, 0);
    EXPECT_EQ(r.details.value("mean_rt").toDouble(), 0);
    EXPECT_EQ(r.mode, "2t-4dir");
    EXPECT_EQ(r.difficulty, "medium");
}

TEST(ChoiceRtEngine, TwoDirectionsNeverShowUpOrDown)
{
    EXPECT_EQ(directions(Mode::TwoDirections), (QStringList{"left", "right"}));
    EXPECT_EQ(modeFromText("2dir"), Mode::TwoDirections);
    for (const char *other : {"4dir", "", "3dir", "2DIR"})
        EXPECT_EQ(modeFromText(other), Mode::FourDirections) << other;
    Rig rig({0.999, 0.0}, 0.999);
    rig.start(Mode::TwoDirections, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rig.engine.trials()->current().stimulus, "right");
        rig.answer(1798, "right", 200);
    }
    EXPECT_EQ(rig.finished, 1);
}
