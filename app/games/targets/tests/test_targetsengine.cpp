// Targets' engine under virtual time and a scripted random source: the two
// target rules, points, lives, levels and the end of a run.
#include "../targetsengine.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::targets;
using kelvara::test::ScriptedRandom;

TEST(TargetsEngine, TheTwoRules)
{
    EXPECT_TRUE(isTarget(Rule::Field, {0, 0, 1}, -1));
    EXPECT_TRUE(isTarget(Rule::Field, {1, 2, 2}, -1));
    EXPECT_FALSE(isTarget(Rule::Field, {0, 1, 2}, 0));
    // Joker: a square of the previous circle's colour; never on the first.
    EXPECT_FALSE(isTarget(Rule::Joker, {3, 3, 3}, -1));
    EXPECT_TRUE(isTarget(Rule::Joker, {0, 1, 3}, 3));
    EXPECT_FALSE(isTarget(Rule::Joker, {3, 1, 2}, 3)); // the circle itself does not count
    EXPECT_EQ(ruleFromText("joker"), Rule::Joker);
    EXPECT_EQ(ruleFromText("anything"), Rule::Field);
    EXPECT_EQ(bonusLives(3), 1);
    EXPECT_EQ(bonusLives(4), 3);
    EXPECT_EQ(bonusLives(7), 5);
    EXPECT_EQ(timeLimitMs(10), 600);
}

namespace {
const QList<double> kTarget{0.0, 0.0, 0.5};    // colours 0, 0, 3
const QList<double> kNonTarget{0.0, 0.2, 0.5}; // colours 0, 1, 3

struct Rig {
    VirtualTime time;
    std::unique_ptr<TimerHost> timers = time.makeTimers();
    ScriptedRandom random;
    Engine engine{*timers, time, random, nullptr};
    int finished = 0;
    explicit Rig(const QList<QList<double>> &displays)
    {
        for (const auto &d : displays)
            for (double u : d)
                random.push(u);
    }
    void start(int level, Rule rule = Rule::Field)
    {
        engine.start({rule, level}, {}, [this] { ++finished; });
    }
};
} // namespace

TEST(TargetsEngine, PointsLivesAndTheEndOfARunByLives)
{
    Rig rig({kTarget, kNonTarget, kTarget, kNonTarget, kNonTarget, kTarget});
    rig.start(1);
    EXPECT_EQ(rig.engine.lives(), 4); // 3 and the first level's bonus
    rig.time.advance(500);            // the first display, 500 ms after the start
    ASSERT_TRUE(rig.engine.currentIsTarget());
    rig.time.advance(500);
    ASSERT_TRUE(rig.engine.press(rig.time.nowMs()));
    EXPECT_EQ(rig.engine.score(), 15);                // 1 * (2000 - 500) / 100
    EXPECT_FALSE(rig.engine.press(rig.time.nowMs())); // one outcome a display
    rig.time.advance(300 + 200);                      // feedback, then the next display
    EXPECT_FALSE(rig.engine.currentIsTarget());
    rig.time.advance(2000); // withheld to the limit: closed at once
    rig.time.advance(200);
    ASSERT_TRUE(rig.engine.currentIsTarget());
    rig.time.advance(2000); // missed
    EXPECT_EQ(rig.engine.lives(), 3);
    rig.time.advance(300 + 200);
    rig.time.advance(100);
    ASSERT_TRUE(rig.engine.press(rig.time.nowMs())); // a non-target pressed
    EXPECT_EQ(rig.engine.lives(), 2);
    rig.time.advance(300 + 200 + 100);
    ASSERT_TRUE(rig.engine.press(rig.time.nowMs()));
    EXPECT_EQ(rig.engine.lives(), 1);
    rig.time.advance(300 + 200 + 2000); // the last target missed: no life left
    EXPECT_TRUE(rig.engine.gameOver());
    rig.time.advance(499);
    EXPECT_EQ(rig.finished, 0);
    rig.time.advance(1); // the run ends 500 ms after the error
    EXPECT_EQ(rig.finished, 1);
    const GameRecord r = rig.engine.record();
    EXPECT_EQ(r.score, 15); // the earlier hit's points stay
    EXPECT_DOUBLE_EQ(r.timeSeconds, 0.5);
    EXPECT_EQ(r.difficulty, "Level 1");
    EXPECT_EQ(r.mode, "field");
    EXPECT_EQ(r.errors, 0);
    EXPECT_EQ(r.details.value("hits").toInt(), 1);
    EXPECT_EQ(r.details.value("n_targets").toInt(), 1);
    EXPECT_EQ(r.details.value("mean_rt").toDouble(), 500);
    EXPECT_EQ(r.details.value("std_rt").toDouble(), 0);
    const auto &log = rig.engine.trials()->log();
    ASSERT_EQ(log.size(), 6);
    EXPECT_EQ(log[1].condition, "nontarget");
    EXPECT_TRUE(log[1].correct);
    EXPECT_FALSE(log[2].correct);
    EXPECT_EQ(log[3].response, "target");
}

TEST(TargetsEngine, TenDisplaysALevelAddItsBonusLivesAndTheTopLevelEndsTheRun)
{
    QList<QList<double>> displays;
    for (int i = 0; i < 30; ++i)
        displays << kNonTarget;
    Rig rig(displays);
    rig.start(3);
    EXPECT_EQ(rig.engine.lives(), 4);
    rig.time.advance(500);
    for (int i = 0; i < 10; ++i)
        rig.time.advance(1600 + 200); // level 3's limit, then the pause
    EXPECT_EQ(rig.engine.level(), 4);
    EXPECT_EQ(rig.engine.lives(), 7);
    // The new level's limit: 1400 ms.
    rig.time.advance(1399);
    EXPECT_EQ(rig.engine.doneInLevel(), 0);
    rig.time.advance(1);
    EXPECT_EQ(rig.engine.doneInLevel(), 1);

    Rig top(displays);
    top.start(10);
    top.time.advance(500);
    for (int i = 0; i < 9; ++i)
        top.time.advance(600 + 200);
    EXPECT_EQ(top.finished, 0);
    top.time.advance(600); // the tenth display of level 10 closes: the end, at once
    EXPECT_EQ(top.finished, 1);
    EXPECT_EQ(top.engine.record().difficulty, "Level 10");
    EXPECT_EQ(top.engine.record().details.value("mean_rt").toDouble(), 0);
}

TEST(TargetsEngine, JokerNeverHasATargetOnTheFirstDisplay)
{
    // 3, 3, 3 first: a field target, no joker target; then 0, 3, 1 after a
    // circle of 3: a joker target.
    Rig rig({{0.45, 0.45, 0.45}, {0.0, 0.45, 0.2}});
    rig.start(1, Rule::Joker);
    rig.time.advance(500);
    EXPECT_FALSE(rig.engine.currentIsTarget());
    EXPECT_EQ(rig.engine.previousCircle(), -1);
    rig.time.advance(2000 + 200);
    EXPECT_TRUE(rig.engine.currentIsTarget());
    EXPECT_EQ(rig.engine.previousCircle(), 3);
}
