#pragma once
// The assessment: twelve games, one per cognitive domain, each measure
// turned into a z-score against a fixed norm, a percentile and a level;
// the games recommended for the weak domains; the history of results
// (`kelvara_assessment_history`) and the saved user profile
// (`kelvara_user_profile`). A domain whose game was not played, or whose
// measure was not formed (no two answers to time, an empty condition), is
// not measured: it is left out of the levels, scores and recommendations.
#include "kvstore.h"
#include "programmes.h"
#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <optional>

namespace kelvara::assessment {

inline const QString kHistoryKey = QStringLiteral("kelvara_assessment_history");
inline const QString kUserProfileKey = QStringLiteral("kelvara_user_profile");

struct Domain {
    QString id;
    QString gameId;
    QString metric;
    double mean;
    double sd;
    bool higherIsBetter;
    QString labelKey() const { return QStringLiteral("domain_") + id; }
};
const QList<Domain> &domains();
// Games to train each domain, in order.
QStringList gamesFor(const QString &domainId);
// The twelve steps, each with the parameters its game reads.
QList<ProgrammeStep> playlist();

// Φ(z) by Abramowitz and Stegun 26.2.17.
double normalCdf(double z);

struct Score {
    QString domain;
    bool measured = false;
    double raw = 0;
    double z = 0; // rounded to two decimals
    int percentile = 0;
    QString level; // weak, avg, strong; empty when not measured
};

// One played step: its saved session and, when kept, its per-trial rows.
struct Played {
    QJsonObject session;
    QJsonArray trials;
};

// The measure of a session for a metric, when it was formed.
std::optional<double> measure(const Domain &domain, const Played &played);
// The twelve domains in order.
QList<Score> scoreSessions(const QList<Played> &played);
QStringList recommendations(const QList<Score> &scores);

// The stored result of a run: {date, timestamp, scores, weak, strong,
// completed}; scores of domains not measured carry `measured` false and
// no z, percentile or level.
QJsonObject resultJson(const QList<Score> &scores, const QDateTime &nowLocal, bool completed);
QList<QJsonObject> loadHistory(KeyValueStore &store);
bool appendHistory(KeyValueStore &store, const QJsonObject &result);
bool saveUserProfile(KeyValueStore &store, const QJsonObject &result, const QStringList &recommended);

struct Status {
    bool done = false;
    int daysSince = 0;
    QString lastDate;
};
// Local calendar days since the last stored result.
Status status(const QList<QJsonObject> &history, const QDate &today);

} // namespace kelvara::assessment
