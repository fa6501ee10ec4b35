#pragma once
// Programmes: playlists of games run in one go (the morning warm-up by
// weekday or from a profile's own list, the evening list, the financial
// battery, the assessment), the warm-up history kept under
// `kelvara_warmup_history`, and what is read from it: the streak, the
// financial battery's cooldown and the day's verdict. Dates are local
// calendar days. QtCore only.
#include "kvstore.h"
#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace kelvara {

namespace data {
struct PlaylistStep;
struct Profile;
} // namespace data

inline const QString kWarmupHistoryKey = QStringLiteral("kelvara_warmup_history");
constexpr int kFinancialCooldownDays = 14;

struct ProgrammeStep {
    QString gameId;
    QString gameRoute;
    QString difficulty;
    std::optional<int> trials;
    QString mode;         // a label shown; empty: none
    QVariantMap settings; // preset parameters the game reads, by name
    int estSec = 0;
    bool fixedBaseline = false;
    static ProgrammeStep from(const data::PlaylistStep &step);
};

struct Playlist {
    int durationMin = 0;
    int weekday = 0; // 0 = Sunday
    QString track;   // training, measure-peak, measure-baseline, rest, financial-battery, assessment
    QList<ProgrammeStep> steps;
    int estTotalSec = 0;
    QString slot; // morning, evening; empty for the battery and the assessment
    // The dictionary key of the track's label ("before sleep" for an
    // evening list).
    QString trackLabelKey() const;
};

namespace programmes {

// The weekday's track: Thursday measure-peak, Sunday measure-baseline,
// Wednesday rest, else training.
QString trackForWeekday(int weekday);
// The session tag of a track.
QString sessionTag(const QString &track);
// A step of a built-in list: the game's route from the catalogue and the
// settings its label names to the game (a "6x6" Schulte step plays size 6).
ProgrammeStep makeStep(const QString &gameId, const QString &difficulty, std::optional<int> trials, const QString &mode,
                       int sec, bool fixedBaseline);
// The built-in lists.
QList<ProgrammeStep> weekdayList(int weekday);
QList<ProgrammeStep> measureList();
QList<ProgrammeStep> fillerPool();
ProgrammeStep attentionStep();
QList<ProgrammeStep> financialBattery();

// The generated morning warm-up for a budget of `durationMin` minutes;
// `custom` replaces a weekday's built-in list.
Playlist morningWarmup(int durationMin, int weekday, const QMap<int, QList<ProgrammeStep>> &custom = {});
Playlist fixedPlaylist(const QList<ProgrammeStep> &list, const QString &slot, int weekday);
Playlist financialPlaylist(int weekday);
Playlist fromList(const QList<ProgrammeStep> &list, const QString &track, int weekday);
// A profile's morning warm-up (its own list when it has one, else the
// generated one of `minutes`) and its evening list.
Playlist morningFor(const data::Profile &profile, int minutes, int weekday);
Playlist eveningFor(const data::Profile &profile, int weekday);

// The route parameters that open a step: wu=1, diff, trials, mode and
// every setting under its own name.
QVariantMap stepToParams(const ProgrammeStep &step);

// The local date as YYYY-MM-DD.
QString dateKey(const QDate &date);

// The history, oldest first; a missing or unreadable value reads empty.
QList<QJsonObject> loadHistory(KeyValueStore &store);
// Appends an entry; false when the write failed (logged).
bool appendHistory(KeyValueStore &store, const QJsonObject &entry);

// Completed days in a row back from today; one missed day is passed over,
// two in a row end it; today not played yet does not count against it.
int computeStreak(const QList<QJsonObject> &history, const QDate &today);

struct Cooldown {
    bool ready = true;
    int daysLeft = 0;
    QString lastDate;
};
// The financial battery's cooldown: 14 local days from its last completed
// run.
Cooldown financialCooldown(const QList<QJsonObject> &history, const QDate &today);

struct Verdict {
    double deltaPct = 0;
    QString kind; // above, below, normal
};
// The last completed run against the median of up to ten completed runs
// before it; none with fewer than five completed runs, fewer than three
// before it, or a median of 0.
std::optional<Verdict> brainTodayVerdict(const QList<QJsonObject> &history);

} // namespace programmes
} // namespace kelvara
