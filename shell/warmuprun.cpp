#include "warmuprun.h"
#include "appcontext.h"
#include "core/assessment.h"
#include "core/profileservice.h"
#include "core/routes.h"
#include "core/sessionstore.h"
#include "core/sound/soundservice.h"
#include "data/profiles.h"
#include "router.h"
#include <QUrlQuery>

namespace kelvara {

using namespace programmes;

WarmupRun::WarmupRun(AppContext *ctx, QObject *parent) : QObject(parent), m_ctx(ctx)
{
    if (m_ctx && m_ctx->makeTimers)
        m_timers = m_ctx->makeTimers();
    if (m_ctx && m_ctx->sessions)
        m_ctx->sessions->setSessionListener([this](QJsonObject &record) { return tag(record); });
}

WarmupRun::~WarmupRun()
{
    if (m_ctx && m_ctx->sessions)
        m_ctx->sessions->setSessionListener(nullptr);
}

WarmupRun *WarmupRun::create(QQmlEngine *engine, QJSEngine *) { return new WarmupRun(AppContext::of(engine), nullptr); }

QVariantMap WarmupRun::currentStep() const
{
    if (!m_active || m_index < 0 || m_index >= m_playlist.steps.size())
        return {};
    const ProgrammeStep &s = m_playlist.steps[m_index];
    return {{QStringLiteral("gameId"), s.gameId}, {QStringLiteral("route"), s.gameRoute}};
}

QVariantMap WarmupRun::lastResult() const
{
    if (m_results.isEmpty())
        return {};
    const QJsonObject &r = m_results.last();
    return {{QStringLiteral("gameId"), r.value(QStringLiteral("game_type")).toString()},
            {QStringLiteral("score"), r.value(QStringLiteral("score")).toDouble()},
            {QStringLiteral("time"), r.value(QStringLiteral("time_seconds")).toDouble()},
            {QStringLiteral("errors"), r.value(QStringLiteral("errors")).toDouble()}};
}

QDate WarmupRun::today() const { return localNow(m_ctx ? m_ctx->wall : nullptr).date(); }

int WarmupRun::weekday() const { return today().dayOfWeek() % 7; }

void WarmupRun::startWarmup(int minutes)
{
    start(
        morningFor(m_ctx && m_ctx->profiles ? m_ctx->profiles->profile() : data::defaultProfile(), minutes, weekday()));
}

void WarmupRun::startEvening()
{
    start(eveningFor(m_ctx && m_ctx->profiles ? m_ctx->profiles->profile() : data::defaultProfile(), weekday()));
}

void WarmupRun::startFinancialBattery() { start(financialPlaylist(weekday())); }

void WarmupRun::startAssessment() { start(fromList(assessment::playlist(), QStringLiteral("assessment"), weekday())); }

void WarmupRun::start(Playlist playlist)
{
    // A step whose game cannot be opened would stall the run: left out.
    QList<ProgrammeStep> playable;
    for (const ProgrammeStep &s : std::as_const(playlist.steps)) {
        const Route r = resolveRoute(s.gameRoute);
        if (r.known() && r.screen != QLatin1String("app/ComingSoonScreen.qml"))
            playable.append(s);
    }
    playlist.steps = playable;
    playlist.estTotalSec = 0;
    for (const ProgrammeStep &s : std::as_const(playable))
        playlist.estTotalSec += s.estSec;
    if (m_advanceTimer >= 0 && m_timers)
        m_timers->cancel(m_advanceTimer);
    m_advanceTimer = -1;
    m_active = true;
    m_playlist = playlist;
    m_index = 0;
    m_startMs = m_ctx && m_ctx->wall ? m_ctx->wall->nowUtc().toMSecsSinceEpoch() : 0;
    m_results.clear();
    SystemRandom fallback;
    m_id = SessionStore::newUuid(m_ctx && m_ctx->random ? *m_ctx->random : static_cast<RandomSource &>(fallback));
    m_tag = sessionTag(playlist.track);
    emit changed();
    if (m_playlist.steps.isEmpty())
        navigate(completionRoute());
    else
        openCurrent();
}

QString WarmupRun::stepRoute(const ProgrammeStep &step) const
{
    QUrlQuery q;
    const QVariantMap params = stepToParams(step);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.addQueryItem(it.key(), it.value().toString());
    return step.gameRoute + QLatin1Char('?') + q.toString(QUrl::FullyEncoded);
}

QString WarmupRun::completionRoute() const
{
    return m_playlist.track == QLatin1String("assessment") ? QStringLiteral("/assessment-result")
                                                           : QStringLiteral("/warmup-complete");
}

void WarmupRun::navigate(const QString &route)
{
    if (m_ctx && m_ctx->router)
        m_ctx->router->replace(route);
}

void WarmupRun::feedback(const char *motif)
{
    if (m_ctx && m_ctx->sound)
        m_ctx->sound->play(QLatin1String(motif));
}

void WarmupRun::openCurrent()
{
    if (!m_active || m_index >= m_playlist.steps.size())
        return;
    navigate(stepRoute(m_playlist.steps[m_index]));
}

std::optional<QString> WarmupRun::tag(QJsonObject &record)
{
    if (!m_active || m_index >= m_playlist.steps.size()
        || record.value(QStringLiteral("game_type")).toString() != m_playlist.steps[m_index].gameId
        || m_advanceTimer >= 0)
        return std::nullopt;
    record.insert(QStringLiteral("session_tag"), m_tag.isEmpty() ? QStringLiteral("warmup") : m_tag);
    record.insert(QStringLiteral("warmup_id"), m_id);
    record.insert(QStringLiteral("weekday"), m_playlist.weekday);
    record.insert(QStringLiteral("duration_preset"), m_playlist.durationMin);
    m_results.append(
        QJsonObject{{QStringLiteral("id"), record.value(QStringLiteral("id"))},
                    {QStringLiteral("game_type"), record.value(QStringLiteral("game_type"))},
                    {QStringLiteral("score"), record.value(QStringLiteral("score")).toDouble(0)},
                    {QStringLiteral("time_seconds"), record.value(QStringLiteral("time_seconds")).toDouble(0)},
                    {QStringLiteral("errors"), record.value(QStringLiteral("errors")).toDouble(0)},
                    {QStringLiteral("details"), record.value(QStringLiteral("details"))}});
    emit changed();
    if (m_timers)
        m_advanceTimer = m_timers->singleShot(m_playlist.slot == QLatin1String("evening") ? 3500 : 2000, [this] {
            m_advanceTimer = -1;
            advance();
        });
    return std::nullopt;
}

void WarmupRun::advance()
{
    if (!m_active)
        return;
    ++m_index;
    emit changed();
    if (m_index >= m_playlist.steps.size()) {
        feedback("sndWin");
        navigate(completionRoute());
    } else {
        feedback("sndCorrect");
        navigate(QStringLiteral("/warmup-bridge"));
    }
}

void WarmupRun::skipCurrent()
{
    if (!m_active)
        return;
    if (m_advanceTimer >= 0 && m_timers)
        m_timers->cancel(m_advanceTimer);
    m_advanceTimer = -1;
    ++m_index;
    emit changed();
    // One screen opens: the next game, or the completion.
    if (m_index >= m_playlist.steps.size())
        navigate(completionRoute());
    else
        openCurrent();
}

void WarmupRun::stop(bool completed)
{
    if (m_advanceTimer >= 0 && m_timers)
        m_timers->cancel(m_advanceTimer);
    m_advanceTimer = -1;
    if (m_active && m_ctx && m_ctx->store) {
        double total = 0, errors = 0;
        for (const QJsonObject &r : std::as_const(m_results)) {
            total += r.value(QStringLiteral("score")).toDouble();
            errors += r.value(QStringLiteral("errors")).toDouble();
        }
        appendHistory(*m_ctx->store, QJsonObject{{QStringLiteral("date"), dateKey(today())},
                                                 {QStringLiteral("weekday"), m_playlist.weekday},
                                                 {QStringLiteral("duration_min"), m_playlist.durationMin},
                                                 {QStringLiteral("track"), m_playlist.track},
                                                 {QStringLiteral("total_score"), total},
                                                 {QStringLiteral("errors"), errors},
                                                 {QStringLiteral("completed"), completed},
                                                 {QStringLiteral("steps_done"), int(m_results.size())},
                                                 {QStringLiteral("steps_total"), int(m_playlist.steps.size())}});
    }
    m_active = false;
    m_playlist = Playlist{};
    m_index = 0;
    m_startMs = 0;
    m_results.clear();
    m_id.clear();
    m_tag.clear();
    emit changed();
}

QVariantMap WarmupRun::finish()
{
    if (!m_active)
        return {{QStringLiteral("found"), false}};
    const Playlist playlist = m_playlist;
    const QList<QJsonObject> results = m_results;
    const bool completed = results.size() >= playlist.steps.size();
    const qint64 now = m_ctx && m_ctx->wall ? m_ctx->wall->nowUtc().toMSecsSinceEpoch() : m_startMs;
    const double elapsed = std::max<qint64>(0, now - m_startMs) / 1000.0;
    stop(completed);
    double total = 0;
    QVariantList rows;
    QStringList done;
    for (const QJsonObject &r : results) {
        total += r.value(QStringLiteral("score")).toDouble();
        done << r.value(QStringLiteral("game_type")).toString();
        rows.append(QVariantMap{{QStringLiteral("gameId"), r.value(QStringLiteral("game_type")).toString()},
                                {QStringLiteral("score"), r.value(QStringLiteral("score")).toDouble()},
                                {QStringLiteral("time"), r.value(QStringLiteral("time_seconds")).toDouble()},
                                {QStringLiteral("errors"), r.value(QStringLiteral("errors")).toDouble()}});
    }
    const QList<QJsonObject> history = m_ctx && m_ctx->store ? loadHistory(*m_ctx->store) : QList<QJsonObject>{};
    double best = 0;
    for (const QJsonObject &e : history)
        if (e.value(QStringLiteral("completed")).toBool()
            && e.value(QStringLiteral("duration_min")).toInt() == playlist.durationMin
            && e.value(QStringLiteral("track")).toString() == playlist.track)
            best = std::max(best, e.value(QStringLiteral("total_score")).toDouble());
    QVariantMap out{{QStringLiteral("found"), true},
                    {QStringLiteral("completed"), completed},
                    {QStringLiteral("total"), total},
                    {QStringLiteral("elapsed"), elapsed},
                    {QStringLiteral("weekday"), playlist.weekday},
                    {QStringLiteral("trackLabelKey"), playlist.trackLabelKey()},
                    {QStringLiteral("durationMin"), playlist.durationMin},
                    {QStringLiteral("slot"), playlist.slot},
                    {QStringLiteral("results"), rows},
                    {QStringLiteral("skipped"), std::max<qsizetype>(0, playlist.steps.size() - results.size())},
                    {QStringLiteral("best"), best},
                    {QStringLiteral("personalBest"), completed && total > 0 && total >= best},
                    {QStringLiteral("streak"), computeStreak(history, today())}};
    if (const auto v = brainTodayVerdict(history))
        out.insert(QStringLiteral("verdict"),
                   QVariantMap{{QStringLiteral("kind"), v->kind}, {QStringLiteral("pct"), v->deltaPct}});
    return out;
}

QVariantMap WarmupRun::finishAssessment()
{
    if (!m_active || m_results.isEmpty()) {
        // Nothing played: nothing scored, nothing stored.
        if (m_active)
            stop(false);
        return {{QStringLiteral("found"), false}};
    }
    QList<assessment::Played> played;
    for (const QJsonObject &r : std::as_const(m_results)) {
        QJsonObject session = r;
        session.remove(QStringLiteral("id"));
        const QString id = r.value(QStringLiteral("id")).toString();
        played.append(
            {session, m_ctx && m_ctx->sessions && !id.isEmpty() ? m_ctx->sessions->trialsOf(id) : QJsonArray{}});
    }
    const bool completed = m_results.size() >= m_playlist.steps.size();
    const QList<assessment::Score> scores = assessment::scoreSessions(played);
    const QDateTime now = localNow(m_ctx ? m_ctx->wall : nullptr);
    const QJsonObject result = assessment::resultJson(scores, now, completed);
    m_lastAssessment = result;
    m_lastRecommended = assessment::recommendations(scores);
    if (m_ctx && m_ctx->store)
        assessment::appendHistory(*m_ctx->store, result);
    stop(completed);
    QVariantList rows;
    bool allMeasured = true;
    for (const assessment::Score &sc : scores) {
        allMeasured = allMeasured && sc.measured;
        rows.append(QVariantMap{{QStringLiteral("domain"), sc.domain},
                                {QStringLiteral("labelKey"), QStringLiteral("domain_") + sc.domain},
                                {QStringLiteral("measured"), sc.measured},
                                {QStringLiteral("z"), sc.z},
                                {QStringLiteral("percentile"), sc.percentile},
                                {QStringLiteral("level"), sc.level}});
    }
    return {{QStringLiteral("found"), true},
            {QStringLiteral("completed"), completed && allMeasured},
            {QStringLiteral("date"), result.value(QStringLiteral("date")).toString()},
            {QStringLiteral("scores"), rows},
            {QStringLiteral("recommended"), m_lastRecommended}};
}

bool WarmupRun::saveAssessmentProfile()
{
    if (m_lastAssessment.isEmpty() || !m_ctx || !m_ctx->store)
        return false;
    return assessment::saveUserProfile(*m_ctx->store, m_lastAssessment, m_lastRecommended);
}

} // namespace kelvara
