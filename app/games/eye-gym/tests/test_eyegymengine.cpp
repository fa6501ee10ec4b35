// Eye gymnastics: the programme's step lengths per duration and mode, where
// a moment of it falls, and the dot of each pattern on a stage.
#include "../eyegymengine.h"
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace kelvara::eyegym;

namespace {
// Pulls the seconds out into a plain list, so that one EXPECT_EQ compares a whole programme and
// prints both sides on failure.
QList<int> lengths(const QList<PlannedStep> &p)
{
    QList<int> out;
    for (const PlannedStep &s : p)
        out << s.seconds;
    return out;
}
} // namespace

TEST(EyeGymProgramme, StepLengthsPerDurationAndMode)
{
    struct Case {
        Mode mode;
        double scale;
        QList<int> seconds;
        int total;
    };
    // Each length is a base length times the scale, rounded, with a floor of 8: 24 × 0.4 = 9.6
    // gives 10, 22 × 1.7 = 37.4 gives 37. Pursuit has the first five lengths of Full, while Focus
    // and Relax have longer steps of their own.
    const QList<Case> cases = {
        // Steps under 8 s are raised to 8 (the horizontal pursuit: 7.2).
        {Mode::Full, 0.4, {10, 8, 8, 9, 9, 8, 8, 12}, 72},
        {Mode::Full, 1.0, {24, 18, 18, 22, 22, 20, 20, 30}, 174},
        {Mode::Full, 1.7, {41, 31, 31, 37, 37, 34, 34, 51}, 296},
        {Mode::Pursuit, 1.0, {24, 18, 18, 22, 22}, 104},
        {Mode::Focus, 1.0, {50, 50}, 100},
        {Mode::Relax, 1.0, {120}, 120},
        {Mode::Relax, 0.4, {48}, 48},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.total);
        // The speed stays at 1.0, so only scale and mode vary here.
        const QList<PlannedStep> p = programme({c.scale, 1.0, c.mode});
        EXPECT_EQ(lengths(p), c.seconds);
        EXPECT_EQ(totalSeconds(p), c.total);
    }
    // Both steps of this mode last 50 s, so the lengths cannot show their order; the keys do.
    const QList<PlannedStep> focus = programme({1.0, 1.0, Mode::Focus});
    EXPECT_EQ(focus[0].step.key, "focusFar");
    EXPECT_EQ(focus[1].step.key, "converge");
    EXPECT_EQ(programme({1.0, 1.0, Mode::Relax})[0].step.pattern, Pattern::Palming);
}

TEST(EyeGymProgramme, WhereAMomentFalls)
{
    // Default settings give the 174 s plan, whose steps start at 0, 24, 42, 60, 82, 104, 124 and
    // 144 s.
    const QList<PlannedStep> p = programme({});
    struct Case {
        double elapsed;
        int step;
        double secondsIn;
    };
    // 23.9 and 24 lie on either side of a boundary: a step's end already belongs to the next one.
    // 61 is 1 s into the step that starts at 60, and 173.5 is 29.5 s into the last.
    for (const Case &c : QList<Case>{{0, 0, 0}, {23.9, 0, 23.9}, {24, 1, 0}, {61, 3, 1}, {173.5, 7, 29.5}}) {
        const Position at = locate(p, c.elapsed);
        EXPECT_EQ(at.step, c.step) << c.elapsed;
        EXPECT_NEAR(at.secondsIn, c.secondsIn, 1e-9) << c.elapsed;
        EXPECT_NEAR(at.progress, c.secondsIn / p[c.step].seconds, 1e-9) << c.elapsed;
    }
    // At the end and after it: the last step, done.
    for (double t : {174.0, 500.0}) {
        // A time past the end must not run off the list: 500 s gives the same answer as 174 s.
        const Position at = locate(p, t);
        EXPECT_EQ(at.step, 7);
        EXPECT_EQ(at.progress, 1.0);
    }
}

TEST(EyeGymDot, EachPatternOnAStage)
{
    // A 600 x 400 stage: centre (300, 200), radii 276 and 176.
    constexpr double pi = std::numbers::pi;
    struct Case {
        Pattern pattern;
        double progress, secondsIn, speed;
        double x, y, size;
    };
    // Diagonal directions reach 0.85 of each radius, straight ones the full radius.
    const double d = 0.85;
    // The Directions rows fit 2.6 s per direction at speed 1: 18.3 / 2.6 = 7.04 is the eighth, and
    // 20.8 / 2.6 = 8 wraps to the first. Horizontal follows sin(6π × speed × progress), so 1/12
    // gives sin(π/2) = 1 and x = 300 + 276 = 576. Circle makes a quarter turn in 1/12, and its y
    // grows downwards: 200 + 176 = 376. Converge is halfway through its 5 s cycle at 2.5 s, and
    // again at 7.5 s.
    const QList<Case> cases = {
        {Pattern::Directions, 0, 0, 1, 300, 24, 30},
        {Pattern::Directions, 0, 2.6, 1, 300 + d * 276, 200 - d * 176, 30},
        {Pattern::Directions, 0, 5.3, 1, 576, 200, 30},
        {Pattern::Directions, 0, 18.3, 1, 300 - d * 276, 200 - d * 176, 30},
        {Pattern::Directions, 0, 20.8, 1, 300, 24, 30},  // round to up again
        {Pattern::Directions, 0, 2.6, 0.7, 300, 24, 30}, // slower: still up
        {Pattern::Horizontal, 1.0 / 12, 0, 1, 576, 200, 26},
        {Pattern::Horizontal, 1.0 / 12, 0, 1.4, 300 + 276 * std::sin(6 * pi * 1.4 / 12), 200, 26},
        {Pattern::Vertical, 0.25, 0, 1, 300, 200 + 176 * std::sin(1.5 * pi), 26},
        {Pattern::Circle, 0, 0, 1, 576, 200, 26},
        {Pattern::Circle, 1.0 / 12, 0, 1, 300, 376, 26},
        {Pattern::Figure8, 1.0 / 8, 0, 1, 576, 200, 26},
        {Pattern::Figure8, 1.0 / 16, 0, 1, 300 + 276 * std::sin(pi / 4), 200 + 176 * 0.5, 26},
        {Pattern::Converge, 0, 0, 1, 300, 24, 14},
        {Pattern::Converge, 0, 2.5, 1, 300, 112, 34},
        {Pattern::Converge, 0, 7.5, 1, 300, 112, 34}, // every 5 s from the top
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.pattern) << " p=" << c.progress << " e=" << c.secondsIn);
        const Dot dot = dotAt(c.pattern, c.progress, c.secondsIn, c.speed, 600, 400);
        EXPECT_TRUE(dot.shown);
        EXPECT_NEAR(dot.x, c.x, 1e-9);
        EXPECT_NEAR(dot.y, c.y, 1e-9);
        EXPECT_NEAR(dot.size, c.size, 1e-9);
    }
    // These two patterns have no moving dot, whatever the progress.
    EXPECT_FALSE(dotAt(Pattern::Focus, 0.5, 10, 1, 600, 400).shown);
    EXPECT_FALSE(dotAt(Pattern::Palming, 0.5, 10, 1, 600, 400).shown);
    // A small stage keeps radii of 40 px.
    const Dot small = dotAt(Pattern::Circle, 0, 0, 1, 60, 60);
    // Half of 60 less the 24 px margin would leave a radius of 6; the floor of 40 puts the dot at
    // 30 + 40 = 70, beyond the stage's edge.
    EXPECT_NEAR(small.x, 70, 1e-9);
}
