// The emotional Stroop game's engine under virtual time and a scripted
// random source: the stored record by the game's formulas, worked out by
// hand.
#include "../stroopemotionalengine.h"
#include "data/stroopwords.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::stroopemotional;
using kelvara::test::ScriptedRandom;

namespace {
const QStringList kValences{"threat", "positive", "neutral"};
const QStringList kColours{"red", "green", "blue", "yellow"};

Settings settings(int trials)
{
    Settings s;
    s.trials = trials;
    s.valences = kValences;
    for (const QString &v : kValences)
        s.words.insert(v, data::stroop::emotionalWords(v, "en"));
    s.colours = kColours;
    return s;
}

// The value that draws item i of n: floor(n * U) = i.
double pick(int i, int n) { return (i + 0.5) / n; }

struct Rig {
    VirtualTime time;
    std::unique_ptr<TimerHost> timers = time.makeTimers();
    ScriptedRandom random;
    Engine engine{*timers, time, random, nullptr};
    int finished = 0;
    explicit Rig(QList<double> u, double rest) : random(std::move(u), rest) {}
    void start(int trials)
    {
        engine.start(settings(trials), {}, [this] { ++finished; });
    }
    bool tap(const QString &colour) { return engine.respond(colour, time.nowMs()); }
};

// One trial: what it draws (valence, word, colour, then the fixation's U),
// and the answer with its time after the word came.
struct Trial {
    int valence;
    int word;
    int colour;
    double fixationU;
    const char *answer;
    int rt;
};
} // namespace

TEST(StroopEmotionalEngine, ARunStoresTheScoreAndTheThreatAndPositiveEffects)
{
    const Trial table[] = {
        {0, 0, 0, 0.0, "red", 600},     // threat "death" in red, 500 ms fixation: hit
        {2, 1, 1, 0.25, "green", 500},  // neutral "window", 600 ms fixation: hit
        {1, 2, 2, 0.5, "blue", 550},    // positive "happy", 700 ms fixation: hit
        {0, 3, 3, 0.0, "yellow", 701},  // threat: hit
        {2, 4, 0, 0.0, "red", 451},     // neutral: hit
        {1, 5, 1, 0.0, "red", 400},     // positive in green, answered red: error
        {0, 6, 2, 0.0, "green", 300},   // threat in blue, answered green: error
        {2, 7, 3, 0.0, "yellow", 520},  // neutral: hit
        {1, 8, 0, 0.0, "red", 530},     // positive: hit
        {0, 9, 1, 0.0, "green", 650},   // threat: hit
        {2, 10, 2, 0.0, "blue", 480},   // neutral: hit
        {1, 11, 3, 0.0, "yellow", 541}, // positive: hit
    };
    QList<double> u;
    for (const Trial &t : table)
        u += {pick(t.valence, 3), pick(t.word, 12), pick(t.colour, 4), t.fixationU};
    Rig rig(u, 0.5);
    rig.start(12);
    qint64 total = 0;
    int n = 0;
    for (const Trial &t : table) {
        SCOPED_TRACE(++n);
        const int fixation = int(500 + 400 * t.fixationU);
        EXPECT_EQ(rig.engine.valence(), kValences[t.valence]);
        EXPECT_EQ(rig.engine.word(), data::stroop::emotionalWords(kValences[t.valence], "en")[t.word]);
        EXPECT_EQ(rig.engine.colour(), kColours[t.colour]);
        // A tap on the fixation cross is ignored; the word comes after it.
        rig.time.advance(fixation - 1);
        EXPECT_FALSE(rig.engine.trials()->stimulusVisible());
        EXPECT_FALSE(rig.tap(kColours[t.colour]));
        rig.time.advance(1 + t.rt);
        EXPECT_TRUE(rig.tap(t.answer));
        // One answer per word: a second tap changes nothing.
        EXPECT_FALSE(rig.tap(kColours[t.colour]));
        rig.time.advance(kFeedbackMs);
        total += fixation + t.rt + kFeedbackMs;
    }
    ASSERT_EQ(rig.finished, 1);
    const GameRecord r = rig.engine.record();
    // threat 600, 701, 650 (mean 650.333); positive 550, 530, 541
    // (540.333); neutral 500, 451, 520, 480 (487.75).
    // threat: round(162.583) = 163; positive: round(52.583) = 53.
    EXPECT_EQ(r.details.value("interference_threat_ms").toDouble(), 163);
    EXPECT_EQ(r.details.value("interference_positive_ms").toDouble(), 53);
    // h = 5523 / 10 = 552.3; 800 - 120 - 27.615 = 652.385.
    EXPECT_EQ(r.details.value("mean_rt").toDouble(), 552);
    EXPECT_EQ(r.score, 652);
    EXPECT_EQ(rig.engine.cardScore(), 652); // 800 - 120 - 27.6
    EXPECT_EQ(r.errors, 2);
    EXPECT_EQ(r.difficulty, "medium");
    EXPECT_EQ(r.mode, "12t");
    // 1800 ms of fixation, 6223 ms of answers, 12 * 350 ms of feedback.
    EXPECT_EQ(total, 16723);
    EXPECT_DOUBLE_EQ(r.timeSeconds, 16.723);
    // The status row's running effect: 650 - 488, each mean rounded first.
    EXPECT_EQ(rig.engine.runningThreatEffect(), 162);

    const auto &log = rig.engine.trials()->log();
    ASSERT_EQ(log.size(), 12);
    EXPECT_EQ(log[0].condition, "threat");
    EXPECT_EQ(log[0].stimulus, "death/red");
    EXPECT_EQ(log[5].correctResponse, "green");
    EXPECT_EQ(log[5].response, "red");
    EXPECT_EQ(log[1].onsetMs, 500 + 600 + 350 + 600);
}

TEST(StroopEmotionalEngine, WithoutANeutralAnswerBothEffectsAreZero)
{
    // Every trial: a positive word in blue after 700 ms, answered in 650 ms.
    Rig rig({}, 0.5);
    rig.start(24);
    for (int i = 0; i < 24; ++i) {
        rig.time.advance(700 + 650);
        ASSERT_EQ(rig.engine.valence(), "positive");
        ASSERT_TRUE(rig.tap("blue"));
        EXPECT_EQ(rig.engine.runningThreatEffect(), 0);
        rig.time.advance(kFeedbackMs);
    }
    ASSERT_EQ(rig.finished, 1);
    const GameRecord r = rig.engine.record();
    // round(1920 - 32.5) with halves upward.
    EXPECT_EQ(r.score, 1888);
    EXPECT_EQ(r.details.value("mean_rt").toDouble(), 650);
    EXPECT_EQ(r.details.value("interference_threat_ms").toDouble(), 0);
    EXPECT_EQ(r.details.value("interference_positive_ms").toDouble(), 0);
    EXPECT_EQ(r.mode, "24t");
    EXPECT_DOUBLE_EQ(r.timeSeconds, 40.8); // 24 * (700 + 650 + 350) ms
}

TEST(StroopEmotionalEngine, ATrialWaitsForItsAnswerAndLeavingStopsIt)
{
    Rig rig({}, 0.0);
    rig.start(12);
    // No deadline: the word stays until it is answered.
    rig.time.advance(60000);
    EXPECT_TRUE(rig.engine.trials()->stimulusVisible());
    EXPECT_EQ(rig.engine.trials()->trial(), 1);
    rig.engine.cancel();
    EXPECT_EQ(rig.time.pending(), 0);
    EXPECT_FALSE(rig.tap("red"));
    EXPECT_EQ(rig.engine.trials()->hits() + rig.engine.trials()->errors(), 0);
}
