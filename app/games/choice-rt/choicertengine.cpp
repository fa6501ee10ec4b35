/*
 * Plays a run of arrow trials on rt::TrialEngine and scores it. start() supplies the hooks that
 * draw each direction and foreperiod and stamp the end time; record() and cardScore() then read
 * hits, errors and the mean back from the same run. Until start() has made a run, they give a
 * default record and 0.
 */
#include "choicertengine.h"
#include "core/progressseams.h"
#include <cmath>

namespace kelvara::choicert {

QStringList directions(Mode mode)
{
    // Two-direction mode takes the first two entries, so reordering this list would change which
    // arrows it shows.
    static const QStringList all{QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("up"),
                                 QStringLiteral("down")};
    return mode == Mode::TwoDirections ? all.mid(0, 2) : all;
}

Mode modeFromText(const QString &text)
{
    return text == QLatin1String("2dir") ? Mode::TwoDirections : Mode::FourDirections;
}

QString modeText(Mode mode) { return mode == Mode::TwoDirections ? QStringLiteral("2dir") : QStringLiteral("4dir"); }

Engine::Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets)
    : m_timers(timers), m_clock(clock), m_random(random), m_onsets(onsets)
{
}

void Engine::cancel()
{
    if (m_trials)
        m_trials->cancel();
}

void Engine::start(const Settings &settings, std::function<void()> changed, std::function<void()> finished)
{
    cancel();
    m_settings = settings;
    // Zero marks a run still going; record() then measures up to the present clock.
    m_endMs = 0;
    rt::TrialEngine::Config c;
    c.trials = settings.trials;
    // Draws from 0 up to 1 give 600 to 1799 ms; 0.25 gives 900.
    c.foreperiodMs = [this] { return int(600 + 1200 * m_random.next()); };
    c.feedbackMs = 350;
    rt::TrialEngine::Hooks h;
    // The direction first, then the foreperiod, as each trial draws them.
    h.draw = [this](int) {
        const QStringList dirs = directions(m_settings.mode);
        const QString d = dirs[m_random.index(int(dirs.size()))];
        return rt::DrawnTrial{d, d, d};
    };
    h.changed = std::move(changed);
    h.finished = [this, finished = std::move(finished)] {
        // Stamped before the callback, which may call record() at once and needs the final time.
        m_endMs = m_clock.nowMs();
        if (finished)
            finished();
    };
    m_trials = std::make_unique<rt::TrialEngine>(m_timers, m_clock, m_onsets, c, h);
    m_trials->start();
}

GameRecord Engine::record() const
{
    GameRecord r;
    if (!m_trials)
        return r;
    const int hits = m_trials->hits();
    const int errors = m_trials->errors();
    const double m = m_trials->stats().meanAll();
    // Takes the unrounded mean: 2 hits, 1 error and 375.5 ms give 200 - 50 - 37.55 = 112.45,
    // stored as 112. A negative result becomes 0.
    r.score = std::max(0.0, roundHalfUp(100.0 * hits - 50.0 * errors - 0.1 * m));
    r.timeSeconds = double((m_endMs ? m_endMs : m_clock.nowMs()) - m_trials->startMs()) / 1000.0;
    r.difficulty = m_settings.mode == Mode::TwoDirections ? QStringLiteral("easy") : QStringLiteral("medium");
    r.mode = QStringLiteral("%1t-%2").arg(m_settings.trials).arg(modeText(m_settings.mode));
    r.errors = errors;
    r.details = QJsonObject{{QStringLiteral("mean_rt"), roundHalfUp(m)}, {QStringLiteral("hits"), hits}};
    return r;
}

double Engine::cardScore() const
{
    if (!m_trials)
        return 0;
    // Rounding the mean first can shift the score by a point: 5 hits at 355.4 ms are stored as 464
    // but give 465 here.
    const double m = roundHalfUp(m_trials->stats().meanAll());
    return std::max(0.0, roundHalfUp(100.0 * m_trials->hits() - 50.0 * m_trials->errors() - 0.1 * m));
}

} // namespace kelvara::choicert
