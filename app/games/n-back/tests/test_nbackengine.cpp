// N-back's engine under virtual time and a scripted random source: the
// drawing rule, a scripted play with its counters and record worked out by
// hand, dual letters, and d′ against values computed here independently.
#include "../nbackengine.h"
#include "support/virtualtime.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::nback;
using kelvara::test::ScriptedRandom;

namespace {
struct Rig {
    VirtualTime time;
    std::unique_ptr<TimerHost> timers = time.makeTimers();
    ScriptedRandom random;
    QStringList spoken;
    Engine engine{*timers, time, random, nullptr, [this](const QString &l) { spoken << l; }};
    int finished = 0;
    explicit Rig(QList<double> u) : random(std::move(u)) {}
    void start(Settings s)
    {
        engine.start(s, {}, [this] { ++finished; });
    }
    // To `ms` after the onset of trial n.
    void at(int n, int ms) { time.advance(kLeadInMs + kTrialMs * n + ms - time.nowMs()); }
};

// z by bisection on the normal distribution function, apart from the
// program's rational approximation.
double zOf(double p)
{
    double lo = -10, hi = 10;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (0.5 * std::erfc(-mid / std::sqrt(2.0)) < p ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}
} // namespace

TEST(NBackEngine, ScorableTrialsCopyOrRedrawTheItemNBack)
{
    // Warm-up: a free draw, no copy.
    ScriptedRandom warm({0.05});
    EXPECT_EQ(drawItem({}, 0, 2, 9, warm), 0);
    EXPECT_EQ(warm.used(), 1);
    // U < 0.3 copies the item N back.
    ScriptedRandom copy({0.29});
    EXPECT_EQ(drawItem({3, 5}, 2, 2, 9, copy), 3);
    // A draw equal to it is drawn again while a further U is below 0.5 ...
    ScriptedRandom redraw({0.3, 0.35, 0.49, 0.7});
    EXPECT_EQ(drawItem({3, 5}, 2, 2, 9, redraw), 6);
    // ... and kept otherwise: an accidental repeat survives.
    ScriptedRandom keep({0.9, 0.35, 0.5});
    EXPECT_EQ(drawItem({3, 5}, 2, 2, 9, keep), 3);
}

TEST(NBackEngine, AScriptedPlayCountsEachStreamOnceATrialAndStoresItsRecord)
{
    // Positions by trial: 1, 4 (warm-up); 1 (copied: target); 4 redrawn to
    // 7 (non-target); 1 kept (accidental target); 7 copied (target).
    Rig rig({0.15, 0.5, 0.1, 0.9, 0.45, 0.3, 0.8, 0.95, 0.12, 0.7, 0.2});
    rig.start({2, 6, false});
    rig.at(0, 100);
    EXPECT_EQ(rig.engine.position(), 1);
    EXPECT_FALSE(rig.engine.scorable());
    EXPECT_FALSE(rig.engine.respond(Stream::Position, rig.time.nowMs())); // warm-up
    rig.at(2, 300);
    EXPECT_TRUE(rig.engine.isTarget(Stream::Position));
    EXPECT_TRUE(rig.engine.respond(Stream::Position, rig.time.nowMs()));
    EXPECT_FALSE(rig.engine.respond(Stream::Position, rig.time.nowMs())); // once a trial
    EXPECT_FALSE(rig.engine.respond(Stream::Letter, rig.time.nowMs()));   // no letters in single
    rig.at(3, 1000);
    EXPECT_FALSE(rig.engine.lit()); // dark after 700 ms, still answerable
    EXPECT_EQ(rig.engine.position(), 7);
    EXPECT_TRUE(rig.engine.respond(Stream::Position, rig.time.nowMs())); // a false alarm
    rig.at(4, 1799);
    EXPECT_EQ(rig.engine.counts(Stream::Position).misses, 0); // judged when the trial closes
    rig.at(5, 0);
    EXPECT_EQ(rig.engine.counts(Stream::Position).misses, 1);
    rig.at(5, 1750);
    EXPECT_TRUE(rig.engine.respond(Stream::Position, rig.time.nowMs()));
    rig.at(6, 0);
    ASSERT_EQ(rig.finished, 1);
    EXPECT_EQ(rig.random.used(), 11);
    EXPECT_TRUE(rig.spoken.isEmpty());

    const GameRecord r = rig.engine.record();
    EXPECT_EQ(r.score, 15); // 2 hits, 1 false alarm
    EXPECT_EQ(r.errors, 2);
    EXPECT_DOUBLE_EQ(r.timeSeconds, 11.4); // 600 ms + 6 × 1800 ms
    EXPECT_EQ(r.difficulty, "2-back");
    EXPECT_EQ(r.mode, "6t-single");
    const QJsonObject d = r.details;
    EXPECT_EQ(d.value("hits").toInt(), 2);
    EXPECT_EQ(d.value("misses").toInt(), 1);
    EXPECT_EQ(d.value("falseAlarms").toInt(), 1);
    EXPECT_EQ(d.value("correctRejections").toInt(), 0);
    EXPECT_EQ(d.value("accuracy").toInt(), 50);
    EXPECT_DOUBLE_EQ(d.value("hit_rate").toDouble(), 0.625);        // 2.5 / 4
    EXPECT_DOUBLE_EQ(d.value("false_alarm_rate").toDouble(), 0.75); // 1.5 / 2
    EXPECT_DOUBLE_EQ(d.value("d_prime").toDouble(), -0.36);
    EXPECT_EQ(d.value("modality").toString(), "single");
    EXPECT_FALSE(d.contains("audio_hits"));

    // One row a trial, with the answer's time from the onset.
    const auto &log = rig.engine.log();
    ASSERT_EQ(log.size(), 6);
    EXPECT_EQ(log[0].condition, "position:warmup");
    EXPECT_EQ(log[2].condition, "position:target");
    EXPECT_EQ(log[2].rtMs, 300);
    EXPECT_TRUE(log[2].correct);
    EXPECT_EQ(log[3].condition, "position:nontarget");
    EXPECT_EQ(log[3].response, "match");
    EXPECT_FALSE(log[3].correct);
    EXPECT_FALSE(log[4].rtMs.has_value());
    EXPECT_EQ(log[5].onsetMs, kLeadInMs + 5 * kTrialMs);
}

TEST(NBackEngine, DualModeSaysEachLetterAndJudgesTheStreamsApart)
{
    // Per trial a position U, then a letter U (1-back, 3 trials):
    // trial 0 cell 0, B; trial 1 copies the cell (target), letter drawn H
    // (0.3); trial 2 cell drawn 8, letter copied H (target).
    Rig rig({0.0, 0.0, 0.1, 0.9, 0.35, 0.95, 0.9, 0.1});
    rig.start({1, 3, true});
    rig.at(0, 10);
    EXPECT_EQ(rig.engine.letter(), "B");
    rig.at(1, 200);
    EXPECT_EQ(rig.engine.letter(), "H");
    // Both buttons on one trial, each judged on its own stream.
    EXPECT_TRUE(rig.engine.respond(Stream::Position, rig.time.nowMs())); // hit
    EXPECT_TRUE(rig.engine.respond(Stream::Letter, rig.time.nowMs()));   // false alarm
    EXPECT_FALSE(rig.engine.respond(Stream::Letter, rig.time.nowMs()));
    rig.at(3, 0);
    ASSERT_EQ(rig.finished, 1);
    EXPECT_EQ(rig.spoken, QStringList({"B", "H", "H"}));
    const GameRecord r = rig.engine.record();
    // Position: 1 hit, 1 correct rejection; letters: 1 false alarm, 1 miss.
    EXPECT_EQ(r.score, 10 - 5);
    EXPECT_EQ(r.errors, 2);
    EXPECT_EQ(r.mode, "3t-dual");
    EXPECT_EQ(r.details.value("audio_hits").toInt(), 0);
    EXPECT_EQ(r.details.value("audio_misses").toInt(), 1);
    EXPECT_EQ(r.details.value("audio_falseAlarms").toInt(), 1);
    EXPECT_EQ(r.details.value("audio_correctRejections").toInt(), 0);
    EXPECT_EQ(rig.engine.log().size(), 6); // a row per stream and trial
}

TEST(NBackEngine, DPrimeOfCountsAgainstIndependentValues)
{
    const struct {
        sdt::Counts c;
        double hitRate, faRate, dPrime;
    } cases[] = {
        {{0, 6, 0, 10}, 0.071, 0.045, 0.23}, // never pressed: the correction keeps it finite
        {{6, 0, 0, 10}, 0.929, 0.045, 3.16}, // all hits, no false alarm
        {{0, 0, 0, 0}, 0.5, 0.5, 0.0},       // no scorable trial
        {{5, 1, 2, 8}, 0.786, 0.227, 0.0},   // the table's middle
        {{1, 9, 0, 30}, 0.136, 0.016, 0.0},  // a rate below the lower break point
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(testing::Message() << t.c.hits << "/" << t.c.misses << "/" << t.c.falseAlarms << "/"
                                        << t.c.correctRejections);
        const double h = sdt::hitRate(t.c), f = sdt::falseAlarmRate(t.c);
        EXPECT_NEAR(h, t.hitRate, 5e-4);
        EXPECT_NEAR(f, t.faRate, 5e-4);
        const double expected = std::round((zOf(h) - zOf(f)) * 100) / 100;
        EXPECT_DOUBLE_EQ(sdt::dPrime(t.c), expected);
        if (t.dPrime != 0.0)
            EXPECT_DOUBLE_EQ(sdt::dPrime(t.c), t.dPrime);
        EXPECT_NEAR(sdt::inverseNormal(h), zOf(h), 1e-8);
    }
    EXPECT_EQ(sdt::accuracyPercent({0, 0, 0, 0}), 0);
    EXPECT_EQ(sdt::accuracyPercent({6, 0, 0, 10}), 100);
}
