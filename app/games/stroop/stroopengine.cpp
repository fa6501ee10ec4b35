#include "stroopengine.h"
#include "core/progressseams.h"

namespace kelvara::stroop {

namespace {
const QString kCongruent = QStringLiteral("congruent");
const QString kIncongruent = QStringLiteral("incongruent");
// A source that keeps giving the word's own colour would never let the
// ink differ; after this many tries the next colour in order is taken.
constexpr int kInkTries = 100;
} // namespace

Mode modeFromText(const QString &text) { return text == QLatin1String("word") ? Mode::Word : Mode::Ink; }

QString modeText(Mode mode) { return mode == Mode::Word ? QStringLiteral("word") : QStringLiteral("ink"); }

Engine::Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets,
               QStringList colours)
    : m_timers(timers), m_clock(clock), m_random(random), m_onsets(onsets), m_colours(std::move(colours))
{
}

void Engine::cancel()
{
    if (m_trials)
        m_trials->cancel();
    if (m_tick)
        m_timers.cancel(m_tick);
    m_tick = 0;
}

rt::DrawnTrial Engine::draw()
{
    const int n = int(m_colours.size());
    const int word = m_random.index(n);
    int ink = word;
    if (n > 1 && m_random.next() < kIncongruentShare) {
        int tries = 0;
        do
            ink = m_random.index(n);
        while (ink == word && ++tries < kInkTries);
        if (ink == word)
            ink = (word + 1) % n;
    }
    m_word = m_colours.value(word);
    m_ink = m_colours.value(ink);
    return {ink == word ? kCongruent : kIncongruent, m_word + QLatin1Char('/') + m_ink,
            m_mode == Mode::Ink ? m_ink : m_word};
}

void Engine::start(Mode mode, std::function<void()> changed, std::function<void()> finished)
{
    cancel();
    m_mode = mode;
    m_elapsed = 0;
    m_endMs = -1;
    rt::TrialEngine::Config c;
    c.trials = kTrials;
    // No foreperiod and no feedback: the next word follows the answer at once.
    c.foreperiodMs = [] { return 0; };
    c.feedbackMs = 0;
    rt::TrialEngine::Hooks h;
    h.draw = [this](int) { return draw(); };
    h.changed = changed;
    // The run's time stops with the last answer.
    h.closed = [this](const rt::TrialRow &row, int) {
        if (row.trial < kTrials)
            return;
        m_endMs = m_clock.nowMs();
        m_elapsed = double(m_endMs - m_trials->startMs()) / 1000.0;
        if (m_tick)
            m_timers.cancel(m_tick);
        m_tick = 0;
    };
    h.finished = std::move(finished);
    m_trials = std::make_unique<rt::TrialEngine>(m_timers, m_clock, m_onsets, c, h);
    m_trials->start();
    m_tick = m_timers.repeat(kElapsedTickMs, [this, changed] {
        m_elapsed = double(m_clock.nowMs() - m_trials->startMs()) / 1000.0;
        if (changed)
            changed();
    });
}

int Engine::meanCongruent() const { return m_trials ? int(roundHalfUp(m_trials->stats().mean(kCongruent))) : 0; }

int Engine::meanIncongruent() const { return m_trials ? int(roundHalfUp(m_trials->stats().mean(kIncongruent))) : 0; }

int Engine::interference() const
{
    // The difference of the stored (rounded) means, none unless both lists
    // have a correct answer.
    const int con = meanCongruent();
    const int inc = meanIncongruent();
    return con != 0 && inc != 0 ? inc - con : 0;
}

GameRecord Engine::record() const
{
    GameRecord r;
    if (!m_trials)
        return r;
    const int hits = m_trials->hits();
    const int errors = m_trials->errors();
    r.score = hits;
    const qint64 end = m_endMs >= 0 ? m_endMs : m_clock.nowMs();
    r.timeSeconds = double(end - m_trials->startMs()) / 1000.0;
    r.difficulty = modeText(m_mode);
    r.mode = QStringLiteral("%1t").arg(kTrials);
    r.errors = errors;
    r.details = QJsonObject{{QStringLiteral("hits"), hits},
                            {QStringLiteral("errors"), errors},
                            {QStringLiteral("mean_rt_congruent"), meanCongruent()},
                            {QStringLiteral("mean_rt_incongruent"), meanIncongruent()},
                            {QStringLiteral("interference_ms"), interference()}};
    m_trials->stats().insertCorrectCounts(r.details, {kCongruent, kIncongruent});
    return r;
}

} // namespace kelvara::stroop
