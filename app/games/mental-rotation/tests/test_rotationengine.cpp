// Mental rotation: the figures' chirality, the problems of each difficulty
// over many draws, the angle–response slope, and a play worked out by hand.
#include "../rotationengine.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::mrot;

// Figure numbers are index + 1, hence the i + 1 here and library()[10] for figure 11.
TEST(RotationFigures, OnlyFiguresFiveEightNineAndElevenDifferFromTheirMirrorImage)
{
    ASSERT_EQ(library().size(), 12);
    QList<int> chiralOnes;
    for (int i = 0; i < library().size(); ++i)
        if (chiral(library()[i]))
            chiralOnes.append(i + 1);
    EXPECT_EQ(chiralOnes, QList<int>({5, 8, 9, 11}));
    // Quarter turns: four make the identity; a turn keeps the cube count.
    const Figure f = library()[10];
    EXPECT_EQ(key(turned(f, Axis::X, 4)), key(f));
    // key() keeps orientation, so one turn changes it here, while sameUpToRotation() below still
    // finds the figure.
    EXPECT_NE(key(turned(f, Axis::Y, 1)), key(f));
    EXPECT_TRUE(sameUpToRotation(turned(turned(f, Axis::Y, 3), Axis::Z, 1), f));
    EXPECT_FALSE(sameUpToRotation(mirrored(f), f));
}

// Checks the rules of generate() over many seeds for each difficulty: one match, at the index in
// p.correct, and no distractor that a turn would make into the base.
TEST(RotationProblems, OneMatchInRangeAndNoDistractorTheSameFigure)
{
    struct Range {
        const char *id;
        QList<int> bases; // figure numbers the base may be
        int minAngle, maxAngle;
        int options;
    };
    // The angles follow from 1–3 quarter turns per axis: two axes give 180–540. Hard has three
    // axes, 270–810, and its further turn can add 180, which makes 990. The bases are the figures
    // whose cube count fits the difficulty.
    const QList<Range> ranges = {
        {"easy", {1, 2, 3, 4, 5, 6, 10}, 90, 270, 3},
        {"medium", {2, 4, 5, 6, 7, 8, 9, 10}, 180, 540, 4},
        {"hard", {7, 8, 9, 11, 12}, 270, 990, 4},
    };
    for (const Range &r : ranges) {
        SCOPED_TRACE(r.id);
        const Difficulty &d = difficulty(r.id);
        QSet<QString> allowed;
        for (int n : r.bases)
            allowed.insert(key(library()[n - 1]));
        // Fixed seeds make a failure repeatable, and the seed is printed with it.
        for (quint32 seed = 1; seed <= 150; ++seed) {
            test::SeededRandom random(seed);
            const Problem p = generate(d, random);
            EXPECT_TRUE(allowed.contains(key(p.base)));
            // A full set isn't guaranteed, because generate() gives up after a bounded number of
            // attempts. The match and one distractor are the least accepted here.
            ASSERT_LE(p.options.size(), r.options);
            ASSERT_GE(p.options.size(), 2);
            int matches = 0;
            for (int i = 0; i < p.options.size(); ++i) {
                const Option &o = p.options[i];
                const bool same = sameUpToRotation(o.shape, p.base);
                EXPECT_EQ(same, o.match) << seed;
                if (o.match) {
                    ++matches;
                    EXPECT_EQ(i, p.correct);
                    EXPECT_GE(o.angleSum, r.minAngle);
                    EXPECT_LE(o.angleSum, r.maxAngle);
                } else {
                    EXPECT_EQ(o.angleSum, 0);
                    // A base that is its own mirror image gets no mirror
                    // distractor.
                    if (!chiral(p.base))
                        EXPECT_FALSE(o.mirror) << seed;
                }
                // Compares each pair once; no two options may look the same in the same
                // orientation.
                for (int j = 0; j < i; ++j)
                    EXPECT_NE(key(p.options[j].shape), key(o.shape)) << seed;
            }
            EXPECT_EQ(matches, 1) << seed;
        }
    }
    EXPECT_EQ(difficulty("unknown").id, "easy");
}

TEST(RotationMeasures, SlopeAndScore)
{
    EXPECT_EQ(slope({}), 0);
    EXPECT_EQ(slope({{90, 1200}}), 0);
    EXPECT_EQ(slope({{180, 1200}, {180, 2000}, {180, 900}}), 0); // one angle only
    EXPECT_DOUBLE_EQ(slope({{90, 1000}, {180, 1500}, {270, 2000}}), 5.56);
    // Two points falling by 900 ms over 180 degrees: −162000 / 32400 = −5, so a negative slope is
    // kept.
    EXPECT_DOUBLE_EQ(slope({{90, 2000}, {270, 1100}}), -5);
    EXPECT_EQ(score(10, 0, 42.6), 958);
    // 100 − 150 − 80 = −130, which is raised to 0.
    EXPECT_EQ(score(1, 5, 80), 0);
}

// Ten rounds of 3560 ms to answer and 700 ms of feedback make 42600 ms, so the score is 1000 − 42
// = 958.
TEST(RotationEngine, TenRightIn42Point6Seconds)
{
    VirtualTime time;
    auto timers = time.makeTimers();
    test::SeededRandom random(12);
    Engine e(*timers, time, random);
    bool finished = false;
    e.start("medium", 10, {}, [&] { finished = true; });
    for (int t = 1; t <= 10; ++t) {
        ASSERT_EQ(e.trial(), t);
        time.advance(3560);
        EXPECT_TRUE(e.answer(e.problem().correct, time.nowMs()));
        // Refused, so the hit count checked at the end stays at one per trial.
        EXPECT_FALSE(e.answer(0, time.nowMs())); // during the feedback
        // Lets the feedback run out, which brings the next problem or, after the tenth, the
        // finished callback.
        time.advance(700);
    }
    ASSERT_TRUE(finished);
    EXPECT_EQ(e.hits(), 10);
    EXPECT_DOUBLE_EQ(e.elapsedSeconds(), 42.6);
    EXPECT_EQ(score(e.hits(), e.errors(), e.elapsedSeconds()), 958);
    ASSERT_EQ(e.rightAnswers().size(), 10);
    // The 700 ms of feedback aren't part of a response time, since the onset is marked anew for
    // each problem.
    EXPECT_EQ(e.rightAnswers()[0].rtMs, 3560);
}
