// The assessment's scoring: z against the norms with its sign and clamp,
// percentiles by the normal distribution, levels, domains not measured,
// recommendations, the stored result and the days since the last one.
#include "core/assessment.h"
#include "support/tempstore.h"
#include <QJsonDocument>
#include <cmath>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::assessment;

namespace {
Played played(const char *type, QJsonObject details, QJsonArray trials = {})
{
    return {QJsonObject{{"game_type", type}, {"score", 1}, {"details", details}}, trials};
}
const Score &of(const QList<Score> &scores, const char *domain)
{
    for (const Score &s : scores)
        if (s.domain == domain)
            return s;
    static Score none;
    return none;
}
QJsonObject row(const char *condition, bool correct, double rt)
{
    return {{"condition", condition}, {"correct", correct}, {"rt_ms", rt}};
}
} // namespace

TEST(Assessment, NormalDistributionAgainstErf)
{
    for (double z = -3; z <= 3.001; z += 0.25)
        EXPECT_NEAR(normalCdf(z), 0.5 * std::erfc(-z / std::sqrt(2.0)), 1e-6) << z;
}

TEST(Assessment, ScoresLevelsAndClamp)
{
    const QList<Score> scores =
        scoreSessions({played("flanker", {{"flanker_effect_ms", 40}}), played("n_back", {{"d_prime", 5}}),
                       played("digit_span", {{"maxSpan", 5.75}}), played("corsi", {{"span", 4.888}}),
                       played("sdmt", {{"rate_per_min", 50}})});
    const Score &flanker = of(scores, "inhibition");
    EXPECT_TRUE(flanker.measured);
    EXPECT_DOUBLE_EQ(flanker.z, 1.0);
    EXPECT_EQ(flanker.percentile, 84);
    EXPECT_EQ(flanker.level, "avg");
    const Score &load = of(scores, "wm_load");
    EXPECT_DOUBLE_EQ(load.z, 3.0);
    EXPECT_EQ(load.percentile, 100);
    EXPECT_EQ(load.level, "strong");
    EXPECT_DOUBLE_EQ(of(scores, "wm_verbal").z, -0.5); // (5.75 − 6.5) / 1.5
    EXPECT_EQ(of(scores, "wm_verbal").level, "avg");
    EXPECT_DOUBLE_EQ(of(scores, "wm_spatial").z, -0.51); // (4.888 − 5.5) / 1.2
    EXPECT_EQ(of(scores, "wm_spatial").level, "weak");
    EXPECT_EQ(of(scores, "processing_speed").percentile, 50);
    // Not played: not measured, no level.
    EXPECT_FALSE(of(scores, "risk").measured);
    EXPECT_TRUE(of(scores, "risk").level.isEmpty());
    EXPECT_EQ(scores.size(), 12);
}

TEST(Assessment, MeasuresNotFormedAreNotMeasured)
{
    struct Case {
        Played p;
        const char *domain;
        bool measured;
    };
    const QJsonArray bothFlanker{row("congruent", true, 500), row("incongruent", true, 560)};
    const QJsonArray onlyCongruent{row("congruent", true, 500), row("incongruent", false, 700)};
    for (const Case &c : QList<Case>{
             {played("cpt", {{"rt_variability", 0}, {"hits", 0}}), "attention_sustained", false},
             {played("cpt", {{"rt_variability", 0.15}, {"hits", 30}}), "attention_sustained", true},
             {played("mental_rotation", {{"angle_response_slope", 0}, {"hits", 1}}), "spatial", false},
             {played("mental_rotation", {{"angle_response_slope", 6}, {"hits", 4}}), "spatial", true},
             {played("flanker", {{"flanker_effect_ms", 0}}, onlyCongruent), "inhibition", false},
             {played("flanker", {{"flanker_effect_ms", 60}}, bothFlanker), "inhibition", true},
             {played("switching_task", {{"switch_cost_ms", 0}}, QJsonArray{row("repeat", true, 600)}), "flexibility",
              false},
             {played("posner", {{"validity_effect_ms", 0}}, QJsonArray{row("valid", true, 300)}), "attention_orient",
              false},
             {played("pattern", {{"accuracy", 40}}), "reasoning", false}, // no `hits`
             // Without the rows, the counts stored beside the difference.
             {played("posner", {{"validity_effect_ms", 0}, {"n_correct_valid", 12}, {"n_correct_invalid", 0}}),
              "attention_orient", false},
             {played("posner", {{"validity_effect_ms", 40}, {"n_correct_valid", 12}, {"n_correct_invalid", 2}}),
              "attention_orient", true},
             {played("switching_task", {{"switch_cost_ms", 90}, {"n_correct_switch", 0}, {"n_correct_repeat", 9}}),
              "flexibility", false},
         }) {
        const QList<Score> scores = scoreSessions({c.p});
        EXPECT_EQ(of(scores, c.domain).measured, c.measured) << c.domain;
    }
}

TEST(Assessment, Recommendations)
{
    // Every domain average: the first games of the first two domains.
    QList<Played> average;
    for (const Domain &d : domains())
        average << played(d.gameId.toUtf8().constData(), {{d.metric, d.mean}, {"hits", 20}});
    EXPECT_EQ(recommendations(scoreSessions(average)), (QStringList{"digit_span", "corsi"}));
    // A weak domain brings all its games first; unmeasured domains nothing.
    QList<Played> weakFlanker = average.mid(0, 2);
    weakFlanker << played("flanker", {{"flanker_effect_ms", 130}});
    EXPECT_EQ(recommendations(scoreSessions(weakFlanker)),
              (QStringList{"flanker", "stroop", "go_no_go", "stop_signal", "digit_span", "corsi"}));
    EXPECT_TRUE(recommendations(scoreSessions({})).isEmpty());
}

TEST(Assessment, PlaylistCarriesWhatItsGamesRead)
{
    const QList<ProgrammeStep> steps = playlist();
    ASSERT_EQ(steps.size(), 12);
    int seconds = 0;
    for (const ProgrammeStep &s : steps)
        seconds += s.estSec;
    EXPECT_EQ(seconds, 1160);
    EXPECT_EQ(programmes::fromList(steps, "assessment", 1).durationMin, 19);
    EXPECT_EQ(steps[2].settings.value("nLevel").toInt(), 2);
    EXPECT_EQ(programmes::stepToParams(steps[0]).value("mode"), "forward");
    EXPECT_EQ(steps[10].settings.value("duration").toInt(), 60);
}

TEST(Assessment, HistoryProfileAndDaysSince)
{
    test::TempStore temp;
    KeyValueStore &store = *temp.store;
    const QList<Score> scores = scoreSessions({played("flanker", {{"flanker_effect_ms", 130}})});
    const QJsonObject result = resultJson(scores, QDateTime(QDate(2026, 12, 1), QTime(23, 50)), false);
    EXPECT_EQ(result.value("date").toString(), "2026-12-01");
    EXPECT_EQ(result.value("weak").toArray(), QJsonArray{"inhibition"});
    EXPECT_FALSE(result.value("completed").toBool());
    EXPECT_TRUE(appendHistory(store, result));
    const QList<QJsonObject> history = loadHistory(store);
    ASSERT_EQ(history.size(), 1);
    EXPECT_TRUE(saveUserProfile(store, result, recommendations(scores)));
    const QJsonObject profile = QJsonDocument::fromJson(store.get(kUserProfileKey).value->toUtf8()).object();
    EXPECT_EQ(profile.value("domain_scores").toObject().keys(), QStringList{"inhibition"});
    EXPECT_FALSE(profile.value("applied_to_playlist").toBool());
    EXPECT_FALSE(status({}, QDate(2026, 12, 2)).done);
    EXPECT_EQ(status(history, QDate(2026, 12, 1)).daysSince, 0);
    EXPECT_EQ(status(history, QDate(2026, 12, 15)).daysSince, 14);
    store.set(kHistoryKey, "{oops");
    EXPECT_FALSE(appendHistory(store, result));
    EXPECT_EQ(store.get(kHistoryKey).value, "{oops");
}
