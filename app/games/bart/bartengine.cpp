#include "bartengine.h"
#include "core/progressseams.h"

namespace kelvara::bart {

int maxPumps(const QString &difficulty)
{
    if (difficulty == QLatin1String("easy"))
        return 64;
    if (difficulty == QLatin1String("hard"))
        return 16;
    return 32;
}

double burstRisk(int maxPumps, int pumps) { return std::min(1.0, 1.0 / std::max(1, maxPumps - pumps)); }

Engine::Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random)
    : m_play(&timers, clock), m_random(random)
{
}

void Engine::start(const Settings &settings, std::function<void()> changed, std::function<void()> finished)
{
    m_settings = settings;
    m_balloon = 1;
    m_bank = 0;
    m_history.clear();
    m_log.clear();
    m_play.start(std::move(changed), std::move(finished));
    newBalloon();
}

void Engine::newBalloon()
{
    const int m = maxPumps(m_settings.difficulty);
    m_burstAt = 1 + m_random.index(m);
    m_pumps = m_pending = 0;
    m_popped = false;
    m_feedback = Feedback::None;
    m_play.ready();
}

bool Engine::pump(qint64 atMs)
{
    if (!m_play.running() || m_popped || m_feedback != Feedback::None)
        return false;
    ++m_pumps;
    m_pending = m_pumps;
    if (m_pumps >= m_burstAt) {
        m_popped = true;
        m_pending = 0;
        m_feedback = Feedback::Pop;
        end(true, atMs);
        m_play.after(kPopMs, [this] { next(); });
    }
    return true;
}

bool Engine::cash(qint64 atMs)
{
    if (!m_play.running() || m_popped || m_feedback != Feedback::None || m_pumps == 0)
        return false;
    m_feedback = Feedback::Cash;
    m_bank += m_pending;
    end(false, atMs);
    m_play.after(kCashMs, [this] { next(); });
    return true;
}

void Engine::end(bool popped, qint64 atMs)
{
    m_history.append({m_pumps, popped});
    rt::TrialRow row;
    row.trial = m_balloon;
    row.condition = m_settings.difficulty;
    row.stimulus = QStringLiteral("burst at %1").arg(m_burstAt);
    row.response = QString::number(m_pumps);
    row.correct = !popped;
    m_play.stamp(row, atMs);
    row.outcome = popped ? QStringLiteral("burst") : QStringLiteral("cashed %1").arg(m_pumps);
    m_log.append(row);
}

void Engine::next()
{
    if (m_balloon >= m_settings.balloons) {
        m_play.end();
        return;
    }
    ++m_balloon;
    newBalloon();
    m_play.changed();
}

int Engine::poppedCount() const
{
    return int(std::count_if(m_history.begin(), m_history.end(), [](const Balloon &b) { return b.popped; }));
}

double Engine::adjustedAveragePumps() const
{
    int sum = 0, n = 0;
    for (const Balloon &b : m_history)
        if (!b.popped) {
            sum += b.pumps;
            ++n;
        }
    return n ? roundHalfUp(10.0 * sum / n) / 10.0 : 0.0;
}

GameRecord Engine::record() const
{
    GameRecord r;
    r.score = m_bank;
    r.timeSeconds = 0;
    r.difficulty = m_settings.difficulty;
    r.mode = QStringLiteral("%1b").arg(m_settings.balloons);
    r.errors = poppedCount();
    r.details = QJsonObject{{QStringLiteral("adj_avg_pumps"), adjustedAveragePumps()},
                            {QStringLiteral("total_balloons"), m_settings.balloons},
                            {QStringLiteral("popped_count"), poppedCount()}};
    return r;
}

} // namespace kelvara::bart
