#include "statsmodel.h"
#include "appcontext.h"
#include "core/exportfile.h"
#include "core/i18n.h"
#include "core/log.h"
#include "core/profileservice.h"
#include "core/rtkit.h"
#include "core/sessionexport.h"
#include "core/sessionrecord.h"
#include "core/sessionstore.h"
#include "core/statistics.h"
#include "core/tokens.h"
#include "data/catalogue.h"
#include "data/profiles.h"
#include <QDateTime>
#include <cmath>

namespace kelvara {

StatsModel::StatsModel(QObject *parent) : QObject(parent) {}

void StatsModel::attach(AppContext *ctx) { m_ctx = ctx; }

void StatsModel::classBegin() { attach(AppContext::of(qmlEngine(this))); }

QString StatsModel::text(const char *key) const
{
    const QString k = QLatin1String(key);
    return m_ctx && m_ctx->language ? m_ctx->language->text(k) : Dictionaries::builtIn().text(QStringLiteral("en"), k);
}

void StatsModel::setScopeAll(bool all)
{
    if (all == m_scopeAll)
        return;
    m_scopeAll = all;
    applyScope();
}

void StatsModel::reload()
{
    m_loading = true;
    emit changed();
    m_cards.clear();
    m_totalPlayed = 0;
    m_any = false;
    QList<double> totals;
    if (m_ctx && m_ctx->sessions) {
        try {
            QHash<QString, QList<double>> scores;
            const QList<GameStats> all = m_ctx->sessions->getAllStats(&scores);
            const QString sec = text("statsUnitSec");
            for (const GameStats &s : all) {
                m_totalPlayed += s.totalSessions;
                totals << s.totalTime;
                if (s.totalSessions <= 0)
                    continue;
                m_any = true;
                const data::Game *g = data::Catalogue::builtIn().byId(s.gameType);
                if (!g)
                    continue; // not a game of the catalogue (inhibition_mixed, ...)
                const std::optional<double> bestTime =
                    s.bestResults.isEmpty() ? std::nullopt : numberField(s.bestResults.first(), "time_seconds");
                QVariant trend;
                if (const auto t = stats::trend(scores.value(s.gameType))) {
                    QVariantList bars;
                    for (const auto &b : t->bars)
                        bars.append(
                            QVariantMap{{QStringLiteral("height"), b.height}, {QStringLiteral("opacity"), b.opacity}});
                    trend = QVariantMap{{QStringLiteral("scored"), t->scored},
                                        {QStringLiteral("best"), QString::number(t->best, 'g', 12)},
                                        {QStringLiteral("mean"), t->mean},
                                        {QStringLiteral("bars"), bars}};
                }
                m_cards.append(
                    QVariantMap{{QStringLiteral("gameId"), g->id},
                                {QStringLiteral("nameKey"), g->nameKey},
                                {QStringLiteral("icon"), g->icon},
                                {QStringLiteral("gradient"), g->gradient},
                                {QStringLiteral("total"), s.totalSessions},
                                {QStringLiteral("best"),
                                 s.bestResults.isEmpty() ? QStringLiteral("-") : stats::figureTime(bestTime, sec)},
                                {QStringLiteral("average"), stats::figureTime(s.averageTime, sec)},
                                {QStringLiteral("trend"), trend}});
            }
        } catch (const std::exception &e) {
            log::warn(QStringLiteral("Error loading stats:"), QString::fromUtf8(e.what()));
        }
    }
    m_playTime = stats::playTimeText(stats::totalPlayTime(totals), text("statsUnitHour"), text("statsUnitMin"));
    if (m_ctx && m_ctx->tokens && m_ctx->profiles) {
        const QString profile = m_ctx->profiles->profile().id;
        m_tokens = m_ctx->tokens->getTokens(profile);
        m_streak = m_ctx->tokens->getStreak(profile);
    }
    const LevelInfo info = levelInfo(m_tokens);
    m_level = info.level;
    m_titleKey = info.titleKey;
    m_percent = info.percent();
    m_loading = false;
    applyScope();
}

void StatsModel::applyScope()
{
    m_shown.clear();
    const data::Profile &profile = m_ctx && m_ctx->profiles ? m_ctx->profiles->profile() : data::defaultProfile();
    for (const QVariant &c : std::as_const(m_cards))
        if (m_scopeAll || data::isGameAllowed(profile, c.toMap().value(QStringLiteral("gameId")).toString()))
            m_shown.append(c);
    emit changed();
}

QVariantMap StatsModel::detail(const QString &gameId) const
{
    QVariantList points;
    if (!m_ctx || !m_ctx->sessions || !data::Catalogue::builtIn().byId(gameId))
        return {{QStringLiteral("measure"), QStringLiteral("score")}, {QStringLiteral("points"), points}};
    const QList<QJsonObject> sessions = m_ctx->sessions->getSessionsOf(gameId);
    bool scored = false;
    for (const QJsonObject &s : sessions)
        scored = scored || numberField(s, QStringLiteral("score")).value_or(0) > 0;
    const QString field = scored ? QStringLiteral("score") : QStringLiteral("time_seconds");
    double lo = 0, hi = 0;
    for (const QJsonObject &s : sessions) {
        const QDateTime at = QDateTime::fromString(s.value(QStringLiteral("timestamp")).toString(), Qt::ISODateWithMs);
        const auto v = numberField(s, field);
        if (!at.isValid() || !v || !std::isfinite(*v) || (!scored && !isValidTime(v)))
            continue;
        lo = points.isEmpty() ? *v : std::min(lo, *v);
        hi = points.isEmpty() ? *v : std::max(hi, *v);
        points.append(QVariantMap{{QStringLiteral("t"), double(at.toMSecsSinceEpoch())}, {QStringLiteral("v"), *v}});
    }
    return {{QStringLiteral("measure"), scored ? QStringLiteral("score") : QStringLiteral("time")},
            {QStringLiteral("points"), points},
            {QStringLiteral("min"), lo},
            {QStringLiteral("max"), hi}};
}

QVariantMap StatsModel::exportSessions(const QString &target) const
{
    if (!m_ctx || !m_ctx->sessions)
        return {{QStringLiteral("ok"), false}};
    const HistoryExport w = kelvara::exportSessions(*m_ctx->sessions, target);
    QVariantMap result = w.outcome.toMap();
    result.insert(QStringLiteral("count"), w.sessions);
    result.insert(QStringLiteral("codebook"), w.codebook);
    return result;
}

QVariantMap StatsModel::exportTrials(const QString &target) const
{
    if (!m_ctx || !m_ctx->sessions)
        return {{QStringLiteral("ok"), false}};
    const HistoryExport w = kelvara::exportTrials(*m_ctx->sessions, target);
    QVariantMap result = w.outcome.toMap();
    result.insert(QStringLiteral("count"), w.trials);
    result.insert(QStringLiteral("sessions"), w.sessions);
    result.insert(QStringLiteral("codebook"), w.codebook);
    return result;
}

} // namespace kelvara
