#include "stroopemotionalengine.h"
#include "core/progressseams.h"

namespace kelvara::stroopemotional {

namespace {
const QString kThreat = QStringLiteral("threat");
const QString kPositive = QStringLiteral("positive");
const QString kNeutral = QStringLiteral("neutral");

double score(int hits, int errors, double meanMs)
{
    return std::max(0.0, roundHalfUp(80.0 * hits - 60.0 * errors - 0.05 * meanMs));
}
} // namespace

Engine::Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets)
    : m_timers(timers), m_clock(clock), m_random(random), m_onsets(onsets)
{
}

void Engine::cancel()
{
    if (m_trials)
        m_trials->cancel();
}

rt::DrawnTrial Engine::draw()
{
    // The valence, then a word of it, then the colour.
    const QStringList &valences = m_settings.valences;
    m_valence = valences.value(m_random.index(int(valences.size())), kNeutral);
    const QStringList words = m_settings.words.value(m_valence);
    m_word = words.value(m_random.index(int(words.size())));
    m_colour = m_settings.colours.value(m_random.index(int(m_settings.colours.size())));
    return {m_valence, m_word + QLatin1Char('/') + m_colour, m_colour};
}

void Engine::start(Settings settings, std::function<void()> changed, std::function<void()> finished)
{
    cancel();
    m_settings = std::move(settings);
    m_endMs = -1;
    m_word.clear();
    m_valence = kNeutral;
    m_colour = m_settings.colours.value(0);
    rt::TrialEngine::Config c;
    c.trials = m_settings.trials;
    // The fixation cross, drawn after the stimulus.
    c.foreperiodMs = [this] { return int(500 + 400 * m_random.next()); };
    c.feedbackMs = kFeedbackMs;
    rt::TrialEngine::Hooks h;
    h.draw = [this](int) { return draw(); };
    h.changed = std::move(changed);
    h.finished = [this, finished = std::move(finished)] {
        m_endMs = m_clock.nowMs();
        if (finished)
            finished();
    };
    m_trials = std::make_unique<rt::TrialEngine>(m_timers, m_clock, m_onsets, c, h);
    m_trials->start();
}

int Engine::runningThreatEffect() const
{
    if (!m_trials)
        return 0;
    const rt::RtStats &s = m_trials->stats();
    if (s.count(kThreat) == 0 || s.count(kNeutral) == 0)
        return 0;
    return int(roundHalfUp(s.mean(kThreat)) - roundHalfUp(s.mean(kNeutral)));
}

int Engine::effect(const QString &valence) const
{
    return m_trials ? int(roundHalfUp(m_trials->stats().difference(valence, kNeutral))) : 0;
}

GameRecord Engine::record() const
{
    GameRecord r;
    if (!m_trials)
        return r;
    const double h = meanRt();
    r.score = score(m_trials->hits(), m_trials->errors(), h);
    const qint64 end = m_endMs >= 0 ? m_endMs : m_clock.nowMs();
    r.timeSeconds = double(end - m_trials->startMs()) / 1000.0;
    r.difficulty = QStringLiteral("medium");
    r.mode = QStringLiteral("%1t").arg(m_settings.trials);
    r.errors = m_trials->errors();
    r.details = QJsonObject{{QStringLiteral("mean_rt"), roundHalfUp(h)},
                            {QStringLiteral("interference_threat_ms"), effect(kThreat)},
                            {QStringLiteral("interference_positive_ms"), effect(kPositive)}};
    m_trials->stats().insertCorrectCounts(r.details, {kNeutral, kThreat, kPositive});
    return r;
}

double Engine::cardScore() const
{
    return m_trials ? score(m_trials->hits(), m_trials->errors(), roundHalfUp(meanRt())) : 0;
}

} // namespace kelvara::stroopemotional
