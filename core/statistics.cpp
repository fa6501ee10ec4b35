#include "statistics.h"
#include "csv.h"
#include "format.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace kelvara::stats {

QString figureTime(std::optional<double> seconds, const QString &secondUnit)
{
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0 || *seconds > 86400 || *seconds == 0)
        return QStringLiteral("—");
    const double x = *seconds;
    if (x < 1)
        return QString::number(x, 'f', 1) + secondUnit;
    if (x < 60)
        return QString::number(std::lround(std::floor(x))) + secondUnit;
    const long long whole = std::llround(std::floor(x));
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

double totalPlayTime(const QList<double> &gameTotals)
{
    double sum = 0;
    for (double t : gameTotals)
        if (std::isfinite(t) && t > 0 && t <= 31536000)
            sum += t;
    return sum;
}

QString playTimeText(double seconds, const QString &hourUnit, const QString &minuteUnit)
{
    if (seconds >= 3600)
        return QString::number(seconds / 3600, 'f', 1) + hourUnit;
    return QString::number(std::llround(seconds / 60)) + minuteUnit;
}

std::optional<Trend> trend(const QList<double> &scores)
{
    if (scores.size() < 2)
        return std::nullopt;
    Trend t;
    double sum = 0;
    t.best = scores.first();
    for (double s : scores) {
        t.best = std::max(t.best, s);
        sum += s;
    }
    t.scored = t.best > 0;
    t.mean = std::llround(sum / scores.size());
    const QList<double> shown = scores.mid(std::max<qsizetype>(0, scores.size() - 12));
    const auto [lo, hi] = std::minmax_element(shown.begin(), shown.end());
    const double range = *hi - *lo == 0 ? 1 : *hi - *lo;
    const qsizetype n = shown.size();
    for (qsizetype i = 0; i < n; ++i)
        t.bars.append({5 + int(std::lround((shown[i] - *lo) / range * 19)), 0.35 + double(i) / double(n - 1) * 0.65});
    return t;
}

QByteArray sessionsJson(const QList<QJsonObject> &sessions)
{
    QJsonArray arr;
    for (const QJsonObject &s : sessions)
        arr.append(s);
    return QJsonDocument(arr).toJson(QJsonDocument::Indented);
}

namespace {
// A field as a cell: a number as a number, anything else as text (lists and
// objects as compact JSON), nothing when the session has no value.
void addCell(csv::Table &table, const QJsonValue &v)
{
    if (v.isUndefined() || v.isNull()) {
        table.empty();
    } else if (v.isDouble()) {
        // As the record's JSON text writes it: a number held as an integer
        // in full ("25"), any other in its shortest form.
        if (v.toVariant().typeId() == QMetaType::LongLong)
            table.integer(v.toInteger());
        else
            table.number(v.toDouble());
    } else {
        table.text(jsonValueText(v));
    }
}
} // namespace

SessionsCsv::SessionsCsv()
    : fields{QStringLiteral("id"),           QStringLiteral("game_type"),  QStringLiteral("score"),
             QStringLiteral("time_seconds"), QStringLiteral("difficulty"), QStringLiteral("mode"),
             QStringLiteral("errors"),       QStringLiteral("timestamp")},
      trailing{QStringLiteral("profile_id"),
               QStringLiteral("person"),
               QStringLiteral("run_trials"),
               QStringLiteral("app_version"),
               QStringLiteral("onset_lateness_p50_ms"),
               QStringLiteral("onset_lateness_p99_ms"),
               QStringLiteral("frame_interval_ms"),
               QStringLiteral("onset_source")}
{
}

void SessionsCsv::learn(const QJsonObject &s)
{
    for (auto it = s.begin(); it != s.end(); ++it)
        if (it.key() != QLatin1String("details") && !fields.contains(it.key()) && !trailing.contains(it.key()))
            fields << it.key();
    const QJsonObject d = s.value(QStringLiteral("details")).toObject();
    for (auto it = d.begin(); it != d.end(); ++it)
        if (!details.contains(it.key()))
            details << it.key();
}

QByteArray SessionsCsv::header() const
{
    csv::Table table;
    for (const QString &f : std::as_const(fields))
        table.text(f);
    for (const QString &d : std::as_const(details))
        table.text(QStringLiteral("details.") + d);
    for (const QString &f : std::as_const(trailing))
        table.text(f);
    table.endRow();
    return table.toString().toUtf8();
}

QByteArray SessionsCsv::row(const QJsonObject &s) const
{
    csv::Table table;
    for (const QString &f : std::as_const(fields))
        addCell(table, s.value(f));
    const QJsonObject d = s.value(QStringLiteral("details")).toObject();
    for (const QString &k : std::as_const(details))
        addCell(table, d.value(k));
    for (const QString &f : std::as_const(trailing))
        addCell(table, s.value(f));
    table.endRow();
    return table.toString().toUtf8();
}

QByteArray sessionsCsv(const QList<QJsonObject> &sessions)
{
    SessionsCsv table;
    for (const QJsonObject &s : sessions)
        table.learn(s);
    QByteArray out = table.header();
    for (const QJsonObject &s : sessions)
        out += table.row(s);
    return out;
}

QByteArray sessionJsonElement(const QJsonObject &session)
{
    // The element as the indented array writes it: "[\n" before, "\n]\n" after.
    const QByteArray one = QJsonDocument(QJsonArray{session}).toJson(QJsonDocument::Indented);
    return one.mid(2, one.size() - 5);
}

} // namespace kelvara::stats
