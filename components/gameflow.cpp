/*
 * Moves a play through its phases and ties each change to the timers and the saved record.
 * classBegin() takes the context and route parameters, start() has the subclass build its play,
 * and finish() closes it. Finishing, restarting or leaving cancels the timers, and only finish()
 * saves.
 */
#include "gameflow.h"
#include "core/log.h"
#include "core/preset.h"
#include "core/qttimerhost.h"
#include "core/sessionstore.h"
#include "shell/appcontext.h"
#include "shell/router.h"

namespace kelvara {

GameFlow::GameFlow(QObject *parent) : QObject(parent) {}

GameFlow::~GameFlow()
{
    if (m_timers)
        m_timers->cancelAll();
}

void GameFlow::attach(AppContext *ctx, const QVariantMap &params)
{
    m_ctx = ctx;
    m_params = params;
    m_preset = preset::isPreset(params);
}

// Runs before QML evaluates the bindings, so the CONSTANT properties params and isPreset are set
// by their first read.
void GameFlow::classBegin()
{
    AppContext *ctx = AppContext::current();
    attach(ctx, ctx && ctx->router ? ctx->router->currentParams() : QVariantMap());
}

void GameFlow::componentComplete()
{
    // A preset opening skips intro and config and starts at once, once.
    if (m_preset && !m_started)
        start();
}

QString GameFlow::presetStr(const QString &name, const QString &def) const { return preset::str(m_params, name, def); }
int GameFlow::presetNum(const QString &name, int def) const { return preset::num(m_params, name, def); }
bool GameFlow::presetBool(const QString &name, bool def) const { return preset::flag(m_params, name, def); }

void GameFlow::setPhase(const QString &p)
{
    if (p == m_phase)
        return;
    m_phase = p;
    emit phaseChanged();
}

TimerHost &GameFlow::timers()
{
    // Made on first use, which is why code that only cancels tests the pointer instead of calling
    // timers().
    if (!m_timers)
        m_timers = m_ctx && m_ctx->makeTimers ? m_ctx->makeTimers() : std::make_unique<QtTimerHost>();
    return *m_timers;
}

MonotonicClock &GameFlow::clock()
{
    static SystemClock fallback;
    return m_ctx && m_ctx->clock ? *m_ctx->clock : fallback;
}

RandomSource &GameFlow::random()
{
    static SystemRandom fallback;
    return m_ctx && m_ctx->random ? *m_ctx->random : fallback;
}

void GameFlow::openConfig()
{
    if (m_phase == QLatin1String("intro"))
        setPhase(QStringLiteral("config"));
}

void GameFlow::start()
{
    m_started = true;
    if (m_timers)
        m_timers->cancelAll();
    m_saved = false;
    // The play is built before the phase changes, so bindings that react to "playing" find it
    // ready.
    beginPlay();
    setPhase(QStringLiteral("playing"));
}

void GameFlow::playAgain()
{
    if (m_timers)
        m_timers->cancelAll();
    setPhase(QStringLiteral("config"));
}

void GameFlow::restart()
{
    if (m_phase == QLatin1String("playing"))
        abandonPlay();
    if (m_timers)
        m_timers->cancelAll();
    setPhase(QStringLiteral("config"));
}

void GameFlow::leave()
{
    if (m_phase == QLatin1String("playing"))
        abandonPlay();
    if (m_timers)
        m_timers->cancelAll();
    emit leaveRequested();
    if (m_ctx && m_ctx->router)
        m_ctx->router->goBackOrHome();
}

void GameFlow::finish(const QJsonObject &record)
{
    // A late or repeated call ends here, so one play is saved at most once.
    if (m_phase != QLatin1String("playing") || m_saved)
        return;
    if (m_timers)
        m_timers->cancelAll();
    m_saved = true;
    // Remains the result shown if there is no session store or saving throws.
    m_lastRecord = record;
    setPhase(QStringLiteral("result"));
    try {
        if (m_ctx && m_ctx->sessions)
            m_lastRecord = m_ctx->sessions->saveSession(record);
    } catch (const std::exception &e) {
        log::warn(QStringLiteral("Error saving session:"), QString::fromStdString(e.what()));
    }
    // The phase is already "result", so setPhase() would stay silent; this signal makes QML read
    // lastRecord again, now as the store returned it.
    emit phaseChanged();
}

} // namespace kelvara
