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

Engine::Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets, Draw draw,
               Timing timing, std::function<bool(const rt::DrawnTrial &)> hasCue)
    : m_timers(timers), m_random(random), m_draw(std::move(draw)), m_timing(timing), m_hasCue(std::move(hasCue)),
      m_run(timers, clock, onsets)
{
}

void Engine::cancel()
{
    m_run.cancel();
    if (m_cueTimer)
        m_timers.cancel(m_cueTimer);
    m_cueTimer = 0;
    m_cueVisible = false;
}

void Engine::start(const Settings &settings, std::function<void()> changed, std::function<void()> finished)
{
    cancel();
    m_settings = settings;
    m_changed = std::move(changed);
    auto drawn = std::make_shared<rt::DrawnTrial>();
    rt::TrialEngine::Config c;
    c.trials = settings.trials;
    // The trial first, then its fixation (and cue).
    c.foreperiodMs = [this, drawn] {
        const int fixation = int(m_timing.fixationBaseMs + m_timing.fixationSpreadMs * m_random.next());
        if (m_timing.cueMs > 0 && m_hasCue && m_hasCue(*drawn))
            m_cueTimer = m_timers.singleShot(fixation, [this] {
                m_cueVisible = true;
                if (m_changed)
                    m_changed();
                m_cueTimer = m_timers.singleShot(m_timing.cueMs, [this] {
                    m_cueTimer = 0;
                    m_cueVisible = false;
                    if (m_changed)
                        m_changed();
                });
            });
        return fixation + m_timing.cueLeadMs;
    };
    c.feedbackMs = 350;
    rt::TrialEngine::Hooks h;
    h.draw = [this, drawn](int) { return *drawn = m_draw(m_settings.difficulty, m_random); };
    h.changed = [this] {
        if (m_changed)
            m_changed();
    };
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
