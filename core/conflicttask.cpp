#include "conflicttask.h"
#include "core/progressseams.h"

namespace kelvara::conflict {

namespace {
constexpr double kHitPoints = 80, kErrorPoints = 60, kRtWeight = 0.05;
} // namespace

bool isDifficulty(const QString &text)
{
    return text == QLatin1String("easy") || text == QLatin1String("medium") || text == QLatin1String("hard");
}

Engine::Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets, Draw draw)
    : m_random(random), m_draw(std::move(draw)), m_run(timers, clock, onsets)
{
}

void Engine::start(const Settings &settings, std::function<void()> changed, std::function<void()> finished)
{
    m_settings = settings;
    rt::TrialEngine::Config c;
    c.trials = settings.trials;
    c.foreperiodMs = [this] { return int(500 + 600 * m_random.next()); };
    c.feedbackMs = 350;
    rt::TrialEngine::Hooks h;
    // The trial first, then its fixation.
    h.draw = [this](int) { return m_draw(m_settings.difficulty, m_random); };
    h.changed = std::move(changed);
    h.finished = std::move(finished);
    m_run.start(c, h);
}

double Engine::meanRt() const { return trials() ? trials()->stats().meanAll() : 0; }

double Engine::effectMs() const
{
    // Against a condition without a correct trial there is no effect.
    return trials()
               ? roundHalfUp(trials()->stats().difference(QStringLiteral("incongruent"), QStringLiteral("congruent")))
               : 0;
}

double Engine::cardScore() const
{
    const rt::TrialEngine *t = trials();
    return t ? rt::speedAccuracyScore(t->hits(), t->errors(), roundHalfUp(meanRt()), kHitPoints, kErrorPoints,
                                      kRtWeight)
             : 0;
}

GameRecord Engine::baseRecord(double score) const
{
    GameRecord r;
    const rt::TrialEngine *t = trials();
    if (!t)
        return r;
    r.score = score;
    r.timeSeconds = m_run.elapsedSeconds();
    r.difficulty = m_settings.difficulty;
    r.mode = QStringLiteral("%1t").arg(m_settings.trials);
    r.errors = t->errors();
    r.details = QJsonObject{{QStringLiteral("mean_rt"), roundHalfUp(meanRt())}};
    return r;
}

} // namespace kelvara::conflict
