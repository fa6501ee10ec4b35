#pragma once
// The figures of the statistics screen as they are shown: times of a game,
// the total play time, the recent trend of scores, and the stored sessions
// written out as CSV or JSON.
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace kelvara::stats {

// A best or average time of x seconds: "—" when x is absent, not finite,
// negative, above a day or exactly 0; under 1 s with one decimal ("0.4s"),
// under a minute in whole seconds ("42s"), otherwise "1:05". `secondUnit`
// is the language's "s".
QString figureTime(std::optional<double> seconds, const QString &secondUnit);

// The play time of all games together: each game's total counted when it
// is a finite number above 0 and at most a year.
double totalPlayTime(const QList<double> &gameTotals);
// In hours with one decimal from an hour on ("1.5h"), else whole minutes
// ("30m"); the units are the language's.
QString playTimeText(double seconds, const QString &hourUnit, const QString &minuteUnit);

struct TrendBar {
    int height = 5; // 5 to 24 px
    double opacity = 1;
};

struct Trend {
    bool scored = false;  // the highest score is above 0
    double best = 0;      // the highest score
    long long mean = 0;   // the rounded mean score
    QList<TrendBar> bars; // the last twelve scores, oldest first
};

// The trend of a game's scores (oldest first); none for fewer than two.
std::optional<Trend> trend(const QList<double> &scores);

// The sessions as a JSON array (indented) or as CSV: a header row, then one
// row per session. The columns are the record's fields in a fixed order
// (id, game_type, score, time_seconds, difficulty, mode, errors, timestamp),
// then any other field in order of first appearance, then one column per
// field of `details` as "details.<name>", then the fields added later, in
// a fixed order (`trailing`: who played, the run's trial count, the
// program's version and the play's timing summary; empty for sessions
// saved before them). Numbers are written as numbers,
// texts through the formula guard of csv::textCell.
QByteArray sessionsJson(const QList<QJsonObject> &sessions);
QByteArray sessionsCsv(const QList<QJsonObject> &sessions);

// The sessions table written a row at a time: its columns are learnt from
// every session first, then the header and each row are written.
struct SessionsCsv {
    SessionsCsv();
    void learn(const QJsonObject &session);
    QByteArray header() const;
    QByteArray row(const QJsonObject &session) const;
    QStringList fields;
    QStringList details;
    QStringList trailing;
};
// One session as an element of the indented array sessionsJson writes
// (without the separator): "[\n", the elements joined by ",\n", "\n]\n".
QByteArray sessionJsonElement(const QJsonObject &session);

} // namespace kelvara::stats
