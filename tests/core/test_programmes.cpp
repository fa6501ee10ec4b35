// Programmes: the generated warm-ups by weekday and budget, the fixed
// lists, the route parameters of a step, the history and what is read from
// it (streak, cooldown, verdict).
#include "core/programmes.h"
#include "support/failingstore.h"
#include "support/tempstore.h"
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::programmes;

namespace {
QStringList ids(const Playlist &p)
{
    QStringList out;
    for (const ProgrammeStep &s : p.steps)
        out << s.gameId;
    return out;
}
QJsonObject run(const QDate &date, bool done, double total = 100, const char *track = "training")
{
    return QJsonObject{{"date", dateKey(date)}, {"completed", done}, {"total_score", total}, {"track", track}};
}
} // namespace

TEST(Programmes, GeneratedWarmupsByWeekdayAndBudget)
{
    struct Case {
        int minutes, weekday;
        const char *track;
        int steps, seconds;
    };
    for (const Case &c : QList<Case>{{5, 1, "training", 4, 265},
                                     {5, 2, "training", 4, 330},
                                     {5, 5, "training", 3, 280},
                                     {5, 6, "training", 3, 360},
                                     {5, 3, "rest", 0, 0},
                                     {5, 0, "measure-baseline", 6, 520},
                                     {5, 4, "measure-peak", 6, 520},
                                     {10, 2, "training", 8, 625},
                                     {10, 6, "training", 6, 690},
                                     {15, 2, "training", 9, 865},
                                     {15, 4, "measure-peak", 6, 520}}) {
        const Playlist p = morningWarmup(c.minutes, c.weekday);
        SCOPED_TRACE(QStringLiteral("%1 min, weekday %2").arg(c.minutes).arg(c.weekday).toStdString());
        EXPECT_EQ(p.track, c.track);
        EXPECT_EQ(p.steps.size(), c.steps);
        EXPECT_EQ(p.estTotalSec, c.seconds);
        EXPECT_EQ(p.slot, "morning");
        EXPECT_EQ(p.durationMin, c.minutes);
    }
    EXPECT_EQ(ids(morningWarmup(5, 2)), (QStringList{"schulte_table", "flanker", "mental_rotation", "posner"}));
    EXPECT_EQ(ids(morningWarmup(10, 2)).mid(5), (QStringList{"picture_pairs", "math_sprint", "memory_matrix"}));
    EXPECT_EQ(ids(morningWarmup(15, 2)).mid(5, 2), (QStringList{"cpt", "picture_pairs"}));
    for (const ProgrammeStep &s : measureList())
        EXPECT_TRUE(s.fixedBaseline);
    // A profile's own list for a weekday replaces the built-in one.
    ProgrammeStep one = weekdayList(1).first();
    one.estSec = 400;
    EXPECT_EQ(ids(morningWarmup(5, 1, {{1, {one, one}}})), QStringList{"choice_rt"});
}

TEST(Programmes, FixedListsAndTheBattery)
{
    const Playlist evening = fixedPlaylist(weekdayList(1), "evening", 1);
    EXPECT_EQ(evening.durationMin, 4); // 265 s
    EXPECT_EQ(evening.trackLabelKey(), "trackEvening");
    EXPECT_EQ(fixedPlaylist({}, "morning", 1).durationMin, 1);
    const Playlist battery = financialPlaylist(3);
    EXPECT_EQ(battery.durationMin, 24);
    EXPECT_EQ(battery.track, "financial-battery");
    EXPECT_EQ(battery.trackLabelKey(), "track_financial_battery");
    EXPECT_TRUE(battery.slot.isEmpty());
    EXPECT_EQ(sessionTag("measure-peak"), "peak");
    EXPECT_EQ(sessionTag("financial-battery"), "episodic");
    EXPECT_EQ(sessionTag("training"), "warmup");
    for (const ProgrammeStep &s : weekdayList(6))
        EXPECT_TRUE(s.gameRoute.startsWith("/games/")) << s.gameId.toStdString();
}

TEST(Programmes, StepParameters)
{
    ProgrammeStep s = weekdayList(1).first();
    s.settings = {{"pairsCount", 6}, {"size", "5"}};
    const QVariantMap p = stepToParams(s);
    EXPECT_EQ(p.value("wu"), "1");
    EXPECT_EQ(p.value("diff"), "easy");
    EXPECT_EQ(p.value("trials"), "15");
    EXPECT_EQ(p.value("mode"), "2dir");
    EXPECT_EQ(p.value("pairsCount"), "6");
    EXPECT_EQ(p.value("size"), "5");
    EXPECT_FALSE(stepToParams(weekdayList(1).at(1)).contains("trials"));
}

TEST(Programmes, StreakCooldownAndVerdict)
{
    const QDate today(2026, 12, 16);
    EXPECT_EQ(computeStreak({}, today), 0);
    EXPECT_EQ(computeStreak({run(today, true), run(today.addDays(-2), true), run(today.addDays(-3), true)}, today), 3);
    EXPECT_EQ(computeStreak({run(today.addDays(-1), true), run(today.addDays(-4), true)}, today), 1);
    EXPECT_EQ(computeStreak({run(today, false), run(today.addDays(-1), true)}, today), 1);

    EXPECT_TRUE(financialCooldown({}, today).ready);
    const auto battery = [&](int daysAgo) {
        return financialCooldown({run(today.addDays(-daysAgo), true, 0, "financial-battery")}, today);
    };
    EXPECT_EQ(battery(13).daysLeft, 1);
    EXPECT_FALSE(battery(13).ready);
    EXPECT_TRUE(battery(14).ready);
    EXPECT_EQ(battery(0).daysLeft, 14);
    EXPECT_EQ(battery(0).lastDate, dateKey(today));
    // A stopped battery does not count.
    EXPECT_TRUE(financialCooldown({run(today, false, 0, "financial-battery")}, today).ready);

    QList<QJsonObject> h;
    for (double t : {100, 100, 100, 100})
        h << run(today, true, t);
    EXPECT_FALSE(brainTodayVerdict(h));
    h << run(today, true, 120);
    const auto v = brainTodayVerdict(h);
    ASSERT_TRUE(v);
    EXPECT_DOUBLE_EQ(v->deltaPct, 20);
    EXPECT_EQ(v->kind, "above");
    h << run(today, true, 95);
    EXPECT_EQ(brainTodayVerdict(h)->kind, "normal");
    h << run(today, false, 10); // a stopped run is not judged
    EXPECT_EQ(brainTodayVerdict(h)->kind, "normal");
    h << run(today, true, 50);
    EXPECT_EQ(brainTodayVerdict(h)->kind, "below");
}

TEST(Programmes, HistoryKeptAndNeverWrittenOverWhenUnreadable)
{
    test::TempStore temp;
    KeyValueStore &store = *temp.store;
    EXPECT_TRUE(loadHistory(store).isEmpty());
    EXPECT_TRUE(appendHistory(store, run(QDate(2026, 12, 15), true)));
    EXPECT_TRUE(appendHistory(store, run(QDate(2026, 12, 16), false)));
    ASSERT_EQ(loadHistory(store).size(), 2);
    EXPECT_EQ(loadHistory(store)[1].value("completed").toBool(), false);
    store.set(kWarmupHistoryKey, "[broken");
    EXPECT_TRUE(loadHistory(store).isEmpty());
    EXPECT_FALSE(appendHistory(store, run(QDate(2026, 12, 16), true)));
    EXPECT_EQ(store.get(kWarmupHistoryKey).value, "[broken");
    test::FailingStore failing(temp.store.get());
    failing.failing = {"set"};
    store.remove(kWarmupHistoryKey);
    EXPECT_FALSE(appendHistory(failing, run(QDate(2026, 12, 16), true)));
}

TEST(Programmes, StepsCarryWhatTheirGamesRead)
{
    struct Case {
        ProgrammeStep step;
        const char *name;
        int value;
    };
    const QList<ProgrammeStep> tue = weekdayList(2), sat = weekdayList(6);
    const QList<ProgrammeStep> measure = measureList(), filler = fillerPool();
    for (const Case &c : QList<Case>{{tue[0], "size", 5},
                                     {sat[0], "size", 6},
                                     {measure[1], "nLevel", 2},
                                     {measure[4], "duration", 60},
                                     {filler[1], "duration", 30},
                                     {filler[2], "size", 4},
                                     {filler[3], "diffCount", 4},
                                     {filler[0], "pairsCount", 6},
                                     {sat[5], "pairCount", 6}})
        EXPECT_EQ(c.step.settings.value(c.name).toInt(), c.value) << c.step.gameId.toStdString();
    EXPECT_TRUE(tue[1].settings.isEmpty()); // the flanker reads its trials
}
