/*
 * Turns one look at home into the values its QML shows and the sounds and signals that celebrate
 * progress. visit() pays the day's check-in first, then recomputes the programme cards and the
 * balance, and compares the new balance and level with those kept from the visit before. The
 * services come from the AppContext set by classBegin() or attach(); without them the calls return
 * early and the defaults stay.
 */
#include "homesession.h"
#include "appcontext.h"
#include "appstate.h"
#include "core/assessment.h"
#include "core/log.h"
#include "core/profileservice.h"
#include "core/programmes.h"
#include "core/sound/soundservice.h"
#include "core/tokens.h"
#include <cmath>

namespace kelvara {

HomeSession::HomeSession(QObject *parent) : QObject(parent) {}

void HomeSession::attach(AppContext *ctx) { m_ctx = ctx; }

void HomeSession::classBegin() { attach(AppContext::of(qmlEngine(this))); }

bool HomeSession::needsOnboarding() const
{
    if (!m_ctx || !m_ctx->store)
        return false;
    const KvValue v = m_ctx->store->get(kOnboardedKey);
    // A key never written holds no value, which also differs from "true", so a fresh store leads
    // to the onboarding.
    return v.ok && v.value != QStringLiteral("true");
}

void HomeSession::visit()
{
    if (!m_ctx || !m_ctx->tokens || !m_ctx->profiles)
        return;
    const QString profile = m_ctx->profiles->profile().id;
    auto play = [this](const char *motif) {
        if (m_ctx->sound)
            m_ctx->sound->play(QLatin1String(motif));
    };
    // Has to come before the balance is read, so that today's award is already counted in it.
    const CheckIn in = m_ctx->tokens->dailyCheckIn(profile);
    m_streak = in.streak;
    if (in.isNew && in.awarded > 0) {
        play("sndStreak");
        emit streakAwarded(in.streak, in.awarded);
    }
    readProgrammes();
    const int balance = m_ctx->tokens->getTokens(profile);
    // m_tokens is empty until the first visit has ended, so opening home is silent; going from 40
    // to 45 later plays the sound.
    if (m_tokens && balance > *m_tokens)
        play("sndToken");
    const LevelInfo info = levelInfo(balance);
    const bool rose = m_level && info.level > *m_level;
    m_tokens = balance;
    m_level = info.level;
    m_titleKey = info.titleKey;
    m_percent = info.percent();
    // All values are in place before this signal, and levelUp follows it, so handlers of either
    // read the new level.
    emit changed();
    if (rose) {
        play("sndLevelUp");
        emit levelUp(info.level, info.titleKey);
    }
}

void HomeSession::readProgrammes()
{
    using namespace programmes;
    const data::Profile &p = m_ctx->profiles->profile();
    const QDate today = localNow(m_ctx->wall).date();
    // Qt counts Monday as 1 and Sunday as 7; the remainder turns Sunday into 0 and leaves the
    // other days alone.
    const int weekday = today.dayOfWeek() % 7;
    const Playlist morning = morningFor(p, 5, weekday);
    const Playlist evening = eveningFor(p, weekday);
    QList<QJsonObject> history;
    if (m_ctx->store)
        history = loadHistory(*m_ctx->store);
    const Cooldown cooldown = financialCooldown(history, today);
    const assessment::Status assessed =
        m_ctx->store ? assessment::status(assessment::loadHistory(*m_ctx->store), today) : assessment::Status{};
    // Minutes are rounded to the nearest, halves up: 150 seconds make 2.5 and show as 3.
    m_programmes = {{QStringLiteral("warmupSteps"), int(morning.steps.size())},
                    {QStringLiteral("warmupMinutes"), int(std::lround(morning.estTotalSec / 60.0))},
                    {QStringLiteral("warmupTrack"), morning.track},
                    {QStringLiteral("warmupStreak"), computeStreak(history, today)},
                    {QStringLiteral("eveningSteps"), int(evening.steps.size())},
                    {QStringLiteral("eveningMinutes"), int(std::lround(evening.estTotalSec / 60.0))},
                    {QStringLiteral("financialReady"), cooldown.ready},
                    {QStringLiteral("financialDaysLeft"), cooldown.daysLeft},
                    {QStringLiteral("assessed"), assessed.done},
                    {QStringLiteral("assessedDaysAgo"), assessed.daysSince}};
}

void HomeSession::setInView(bool inView)
{
    if (!m_ctx || !m_ctx->sound)
        return;
    if (inView)
        m_ctx->sound->startMusic();
    else
        m_ctx->sound->stopMusic();
}

} // namespace kelvara
