/*
 * Builds the playlists of game steps for a day and reads the history of past runs. The weekday
 * picks a track, the track and the minutes pick the steps, and spare seconds are filled from a
 * pool; playlist() then adds up the time. A profile's own list bypasses that choice, and
 * stepToParams() turns a step into the text parameters a game is opened with. The history
 * functions take the last completed entry as the newest, so entries have to be appended in the
 * order they were played.
 */
#include "programmes.h"
#include "../data/catalogue.h"
#include "../data/profiles.h"
#include "log.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace kelvara {

// Takes the profile's settings as they are, where makeStep() derives them from the mode; trials
// and fixedBaseline are not set here.
ProgrammeStep ProgrammeStep::from(const data::PlaylistStep &s)
{
    ProgrammeStep p;
    p.gameId = s.gameId;
    p.gameRoute = s.gameRoute;
    p.difficulty = s.difficulty;
    p.mode = s.mode;
    p.settings = s.settings;
    p.estSec = s.estDurationSec;
    return p;
}

QString Playlist::trackLabelKey() const
{
    // The slot is tested first because fixedPlaylist() gives evening lists the "training" track
    // too. Otherwise "measure-peak" becomes "track_measure_peak".
    if (slot == QLatin1String("evening"))
        return QStringLiteral("trackEvening");
    return QStringLiteral("track_") + QString(track).replace(QLatin1Char('-'), QLatin1Char('_'));
}

namespace programmes {

namespace {
QVariantMap settingsFor(const QString &gameId, const QString &mode);
} // namespace

ProgrammeStep makeStep(const QString &gameId, const QString &difficulty, std::optional<int> trials, const QString &mode,
                       int sec, bool fixedBaseline)
{
    ProgrammeStep s;
    s.gameId = gameId;
    const data::Game *g = data::Catalogue::builtIn().byId(s.gameId);
    // An unknown game still makes a step, with an empty route.
    s.gameRoute = g ? g->route : QString();
    s.difficulty = difficulty;
    s.trials = trials;
    s.mode = mode;
    s.estSec = sec;
    s.fixedBaseline = fixedBaseline;
    s.settings = settingsFor(s.gameId, s.mode);
    return s;
}

namespace {
// What a step's label means to its game: the parameters the game reads.
QVariantMap settingsFor(const QString &gameId, const QString &mode)
{
    // Cuts from the first non-digit on: "5x5" gives 5, "2-back" gives 2 and "60t-80%" gives 60. A
    // mode that starts with no digit, such as "classic" or "forward", leaves nothing and so yields
    // no settings.
    const QString number = QString(mode).remove(QRegularExpression(QStringLiteral("[^0-9].*$")));
    if (number.isEmpty())
        return {};
    if (gameId == QLatin1String("schulte_table") || gameId == QLatin1String("memory_matrix"))
        return {{QStringLiteral("size"), number.toInt()}};
    if (gameId == QLatin1String("n_back"))
        return {{QStringLiteral("nLevel"), number.toInt()}};
    if (gameId == QLatin1String("math_sprint") || gameId == QLatin1String("sdmt"))
        return {{QStringLiteral("duration"), number.toInt()}};
    if (gameId == QLatin1String("find_differences"))
        return {{QStringLiteral("diffCount"), number.toInt()}};
    if (gameId == QLatin1String("word_pairs"))
        return {{QStringLiteral("pairCount"), number.toInt()}};
    if (gameId == QLatin1String("picture_pairs"))
        return {{QStringLiteral("pairsCount"), number.toInt()}};
    // A leading number alone is not enough: "2dir" of choice_rt travels only as the mode.
    return {};
}

ProgrammeStep step(const char *gameId, const char *difficulty, std::optional<int> trials, const char *mode, int sec,
                   bool fixed = false)
{
    return makeStep(QLatin1String(gameId), QLatin1String(difficulty), trials, QString::fromUtf8(mode), sec, fixed);
}

int seconds(const QList<ProgrammeStep> &steps)
{
    int total = 0;
    for (const ProgrammeStep &s : steps)
        total += s.estSec;
    return total;
}

// The filler for a remaining budget: the pool in order, without the games
// of the weekday's built-in list, stopping before the first that would
// take the filler's own seconds past R + 30.
QList<ProgrammeStep> filler(int remaining, int weekday)
{
    QStringList taken;
    for (const ProgrammeStep &s : weekdayList(weekday))
        taken << s.gameId;
    QList<ProgrammeStep> out;
    int used = 0;
    for (const ProgrammeStep &s : fillerPool()) {
        if (taken.contains(s.gameId))
            continue;
        // On weekday 5 at 10 minutes, 600 - 370 leaves 230, so the limit is 260: 90, 35 and 100
        // fit (225), and 120 more would make 345. Stopping here instead of skipping means the
        // pool's order decides what gets in.
        if (used + s.estSec > remaining + 30)
            break;
        used += s.estSec;
        out.append(s);
    }
    return out;
}

Playlist playlist(int durationMin, int weekday, const QString &track, const QList<ProgrammeStep> &steps,
                  const QString &slot)
{
    Playlist p;
    p.durationMin = durationMin;
    p.weekday = weekday;
    p.track = track;
    p.steps = steps;
    p.estTotalSec = seconds(steps);
    p.slot = slot;
    return p;
}
} // namespace

// Weekdays 1, 2, 5 and 6 train; so does any number outside 0 to 6, for which weekdayList() is
// empty.
QString trackForWeekday(int weekday)
{
    switch (weekday) {
    case 4:
        return QStringLiteral("measure-peak");
    case 0:
        return QStringLiteral("measure-baseline");
    case 3:
        return QStringLiteral("rest");
    default:
        return QStringLiteral("training");
    }
}

QString sessionTag(const QString &track)
{
    static const QHash<QString, QString> tags{{QStringLiteral("measure-peak"), QStringLiteral("peak")},
                                              {QStringLiteral("measure-baseline"), QStringLiteral("baseline")},
                                              {QStringLiteral("rest"), QStringLiteral("rest")},
                                              {QStringLiteral("financial-battery"), QStringLiteral("episodic")},
                                              {QStringLiteral("assessment"), QStringLiteral("assessment")}};
    return tags.value(track, QStringLiteral("warmup"));
}

QList<ProgrammeStep> weekdayList(int weekday)
{
    switch (weekday) {
    case 1:
        return {step("choice_rt", "easy", 15, "2dir", 50), step("picture_pairs", "easy", {}, "6 pairs", 90),
                step("math_sprint", "easy", {}, "30s", 35), step("pattern", "easy", 5, "", 90)};
    case 2:
        return {step("schulte_table", "medium", {}, "5x5", 60), step("flanker", "medium", 20, "", 90),
                step("mental_rotation", "easy", 5, "", 90), step("posner", "medium", 20, "", 90),
                step("sdmt", "medium", {}, "60s", 70)};
    case 5:
        return {step("flanker", "medium", 20, "", 90), step("stroop", "medium", 20, "classic", 70),
                step("switching_task", "medium", 20, "", 120), step("mental_rotation", "medium", 5, "", 90)};
    case 6:
        return {step("schulte_table", "hard", {}, "6x6", 90),   step("pattern", "medium", 10, "", 120),
                step("tower_london", "medium", 5, "", 150),     step("set_game", "medium", 6, "", 120),
                step("mental_rotation", "medium", 10, "", 120), step("word_pairs", "easy", {}, "6 pairs", 90)};
    case 0:
    case 4:
        return measureList();
    default:
        return {};
    }
}

// Both measuring days get this list whatever the minutes, 520 seconds in all. Its steps set
// fixedBaseline, which the weekday lists leave false for the same games.
QList<ProgrammeStep> measureList()
{
    return {
        step("schulte_table", "medium", {}, "5x5", 60, true), step("n_back", "medium", 20, "2-back", 90, true),
        step("flanker", "medium", 20, "", 90, true),          step("switching_task", "medium", 20, "", 120, true),
        step("sdmt", "medium", {}, "60s", 70, true),          step("digit_span", "medium", {}, "forward", 90, true)};
}

QList<ProgrammeStep> fillerPool()
{
    return {step("picture_pairs", "easy", {}, "6 pairs", 90), step("math_sprint", "easy", {}, "30s", 35),
            step("memory_matrix", "easy", {}, "4x4", 100), step("find_differences", "easy", {}, "4 diffs", 120)};
}

ProgrammeStep attentionStep() { return step("cpt", "medium", {}, "4min", 240); }

QList<ProgrammeStep> financialBattery()
{
    return {step("iowa", "medium", {}, "60t", 600, true), step("bart", "medium", {}, "15 balloons", 240, true),
            step("prl", "medium", {}, "60t-80%", 600, true)};
}

// The track is settled before any list is read, so a custom list for a rest or measuring day has
// no effect. On a training day a custom list replaces the built-in one even when it is empty.
Playlist morningWarmup(int durationMin, int weekday, const QMap<int, QList<ProgrammeStep>> &custom)
{
    const QString track = trackForWeekday(weekday);
    if (track == QLatin1String("rest"))
        return playlist(durationMin, weekday, track, {}, QStringLiteral("morning"));
    if (track != QLatin1String("training"))
        return playlist(durationMin, weekday, track, measureList(), QStringLiteral("morning"));
    const int budget = 60 * durationMin;
    const QList<ProgrammeStep> list = custom.contains(weekday) ? custom.value(weekday) : weekdayList(weekday);
    const bool attention = weekday == 2 || weekday == 6;
    QList<ProgrammeStep> steps;
    if (durationMin == 5) {
        int used = 0;
        for (const ProgrammeStep &s : list) {
            // Tested before adding, so the last step may overrun. The limit is 255 of 300 seconds:
            // weekday 2 stands at 240 after three steps, takes a fourth and ends at 330.
            if (used >= 0.85 * budget)
                break;
            steps.append(s);
            used += s.estSec;
        }
        if (steps.isEmpty() && !list.isEmpty())
            steps.append(list.first());
    } else if (durationMin == 10) {
        steps = list;
        const int remaining = budget - seconds(steps);
        // The 240-second step may overrun by 30, so it needs 210 left, that is a list of at most
        // 390 seconds. The built-in list of weekday 2 takes 400 and gets fillers instead.
        if (attention && remaining >= attentionStep().estSec - 30)
            steps.append(attentionStep());
        else
            steps += filler(remaining, weekday);
    } else {
        steps = list;
        // Added without a look at the time left, unlike at 10 minutes, so filler() can get a
        // negative rest. Weekday 6 at 15 minutes: 690 + 240 = 930, rest -30, limit 0, no filler.
        if (attention)
            steps.append(attentionStep());
        steps += filler(budget - seconds(steps), weekday);
    }
    return playlist(durationMin, weekday, track, steps, QStringLiteral("morning"));
}

Playlist fixedPlaylist(const QList<ProgrammeStep> &list, const QString &slot, int weekday)
{
    const int total = seconds(list);
    // Rounded to the nearest minute and at least 1: 150 seconds give 3, 20 give 1.
    return playlist(std::max(1, int(std::lround(total / 60.0))), weekday, QStringLiteral("training"), list, slot);
}

Playlist fromList(const QList<ProgrammeStep> &list, const QString &track, int weekday)
{
    return playlist(int(std::lround(seconds(list) / 60.0)), weekday, track, list, QString());
}

namespace {
QList<ProgrammeStep> stepsOf(const QList<data::PlaylistStep> &list)
{
    QList<ProgrammeStep> out;
    for (const data::PlaylistStep &s : list)
        out.append(ProgrammeStep::from(s));
    return out;
}
} // namespace

Playlist morningFor(const data::Profile &profile, int minutes, int weekday)
{
    // A profile's own list ignores the minutes asked for; its length comes from its steps. Without
    // one, minutes below 1 count as 1.
    return profile.morningPlaylist.isEmpty()
               ? morningWarmup(std::max(1, minutes), weekday)
               : fixedPlaylist(stepsOf(profile.morningPlaylist), QStringLiteral("morning"), weekday);
}

Playlist eveningFor(const data::Profile &profile, int weekday)
{
    return fixedPlaylist(stepsOf(profile.eveningPlaylist), QStringLiteral("evening"), weekday);
}

Playlist financialPlaylist(int weekday)
{
    return fromList(financialBattery(), QStringLiteral("financial-battery"), weekday);
}

QVariantMap stepToParams(const ProgrammeStep &step)
{
    QVariantMap params{{QStringLiteral("wu"), QStringLiteral("1")}, {QStringLiteral("diff"), step.difficulty}};
    if (step.trials)
        params.insert(QStringLiteral("trials"), QString::number(*step.trials));
    if (!step.mode.isEmpty())
        params.insert(QStringLiteral("mode"), step.mode);
    // Inserted last, so a setting with the same key replaces the value above. The "2-back"
    // measuring step gives wu 1, diff medium, trials 20, mode 2-back and nLevel 2, all as text.
    for (auto it = step.settings.begin(); it != step.settings.end(); ++it)
        params.insert(it.key(), it.value().toString());
    return params;
}

// financialCooldown() parses this same format and computeStreak() compares it as text with the
// stored dates, so a change here has to reach both and the stored entries.
QString dateKey(const QDate &date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

QList<QJsonObject> loadHistory(KeyValueStore &store) { return readObjectList(store, kWarmupHistoryKey); }

bool appendHistory(KeyValueStore &store, const QJsonObject &entry)
{
    return appendToObjectList(store, kWarmupHistoryKey, entry, QStringLiteral("Failed to save warmup history"));
}

namespace {
// An empty track lets all tracks through. An entry without `completed` counts as not completed,
// and the order of the history is kept.
QList<QJsonObject> completed(const QList<QJsonObject> &history, const QString &track = {})
{
    QList<QJsonObject> out;
    for (const QJsonObject &e : history)
        if (e.value(QStringLiteral("completed")).toBool()
            && (track.isEmpty() || e.value(QStringLiteral("track")).toString() == track))
            out.append(e);
    return out;
}
} // namespace

int computeStreak(const QList<QJsonObject> &history, const QDate &today)
{
    QSet<QString> days;
    for (const QJsonObject &e : completed(history))
        days.insert(e.value(QStringLiteral("date")).toString());
    if (days.isEmpty())
        return 0;
    int streak = 0;
    bool gap = false;
    // One missed day is bridged but not counted; two in a row end the streak. With runs today,
    // yesterday and 3 days ago the count goes 1, 2, gap, 3, and missing days 4 and 5 stop it at 3.
    // The loop bound caps the streak at 365.
    for (int back = 0; back < 365; ++back) {
        const QString key = dateKey(today.addDays(-back));
        if (days.contains(key)) {
            ++streak;
            gap = false;
        } else if (back == 0) {
            // A day without a run yet is no gap when it is today, so yesterday can be missing as
            // well without ending the streak.
            continue;
        } else if (gap) {
            break;
        } else {
            gap = true;
        }
    }
    return streak;
}

Cooldown financialCooldown(const QList<QJsonObject> &history, const QDate &today)
{
    const QList<QJsonObject> runs = completed(history, QStringLiteral("financial-battery"));
    if (runs.isEmpty())
        return {};
    Cooldown c;
    c.lastDate = runs.last().value(QStringLiteral("date")).toString();
    const QDate last = QDate::fromString(c.lastDate, QStringLiteral("yyyy-MM-dd"));
    // An unreadable date holds nothing back.
    const qint64 days = last.isValid() ? last.daysTo(today) : kFinancialCooldownDays;
    c.daysLeft = int(std::max<qint64>(0, kFinancialCooldownDays - days));
    c.ready = c.daysLeft <= 0;
    return c;
}

std::optional<Verdict> brainTodayVerdict(const QList<QJsonObject> &history)
{
    const QList<QJsonObject> runs = completed(history);
    if (runs.size() < 5)
        return std::nullopt;
    const double last = runs.last().value(QStringLiteral("total_score")).toDouble();
    QList<double> before;
    // Up to ten runs before the last: indexes 9 to 18 of 20 runs, 0 to 3 of 5. The last is left
    // out so that it is not measured against itself.
    for (qsizetype i = std::max<qsizetype>(0, runs.size() - 11); i < runs.size() - 1; ++i)
        before.append(runs[i].value(QStringLiteral("total_score")).toDouble());
    if (before.size() < 3)
        return std::nullopt;
    std::sort(before.begin(), before.end());
    // For an even count this is the upper of the two middle values: 40, 50, 60, 70 give 60.
    const double median = before[before.size() / 2];
    if (median == 0)
        return std::nullopt;
    Verdict v;
    v.deltaPct = (last - median) / median * 100.0;
    // Exactly 10 percent either way is still normal. A last score of 69 against a median of 60 is
    // +15, so above.
    v.kind = v.deltaPct > 10    ? QStringLiteral("above")
             : v.deltaPct < -10 ? QStringLiteral("below")
                                : QStringLiteral("normal");
    return v;
}

} // namespace programmes
} // namespace kelvara
