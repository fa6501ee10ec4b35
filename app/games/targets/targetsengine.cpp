/*
 * Runs displays until the lives are gone or the last level is completed. start() resets the state
 * and gives the trial run its callbacks; draw() then makes each display and closed() settles it,
 * moving score, lives and level. m_level links them, as it sets the time limit, the points and the
 * lives gained. record() takes its times from the trial log and the rest from the state left at
 * the end.
 */
#include "targetsengine.h"
#include "core/progressseams.h"
#include <cmath>

namespace kelvara::targets {

using rt::TrialEngine;

// Any text but "joker" gives Field, so unknown text needs no separate check.
Rule ruleFromText(const QString &text) { return text == QLatin1String("joker") ? Rule::Joker : Rule::Field; }
QString ruleText(Rule rule) { return rule == Rule::Joker ? QStringLiteral("joker") : QStringLiteral("field"); }

int timeLimitMs(int level)
{
    static const int limits[kLevels] = {2000, 1800, 1600, 1400, 1200, 1000, 900, 800, 700, 600};
    // Levels count from 1 and the table from 0; level 0 reads as level 1 (2000 ms), level 12 as
    // level 10 (600 ms).
    return limits[std::clamp(level, 1, kLevels) - 1];
}

int bonusLives(int level) { return level <= 3 ? 1 : level <= 6 ? 3 : 5; }

bool isTarget(Rule rule, const Display &d, int previousCircle)
{
    if (rule == Rule::Field)
        return d.circle == d.square1 || d.circle == d.square2 || d.square1 == d.square2;
    // The first display has -1 as its previous circle and so is never a joker target.
    return previousCircle >= 0 && (previousCircle == d.square1 || previousCircle == d.square2);
}

void Engine::start(const Settings &settings, std::function<void()> changed, std::function<void()> finished)
{
    m_settings = settings;
    m_level = std::clamp(settings.startLevel, 1, kLevels);
    m_score = 0;
    // Starting at level 5 gives 3 + 3 = 6 lives.
    m_lives = 3 + bonusLives(m_level);
    m_doneInLevel = 0;
    m_previousCircle = m_shownPrevious = -1;
    m_target = m_gameOver = false;
    m_first = true;
    TrialEngine::Config c;
    c.trials = 0; // the run ends by lives or at the top level
    // The call itself clears m_first, so it must be made once per display: a second call for the
    // first one would give 0.
    c.foreperiodMs = [this] {
        const bool first = m_first;
        m_first = false;
        return first ? 500 : 0;
    };
    // Read from m_level at each call, so a level gained in closed() shortens the next display's
    // limit.
    c.responseWindowMsFor = [this] { return timeLimitMs(m_level); };
    c.feedbackMsFor = [this](int) { return m_feedbackMs; };
    c.pauseMs = 200;
    TrialEngine::Hooks h;
    h.draw = [this](int) { return draw(); };
    h.closed = [this](const rt::TrialRow &row, int mark) { closed(mark, row.rtMs); };
    h.changed = std::move(changed);
    h.finished = std::move(finished);
    m_run.start(c, h);
}

rt::DrawnTrial Engine::draw()
{
    m_display.circle = m_random.index(kPaletteSize);
    m_display.square1 = m_random.index(kPaletteSize);
    m_display.square2 = m_random.index(kPaletteSize);
    // The old circle is kept for the screen and used for the rule before it is overwritten.
    // Overwritten first, the joker rule would compare the squares with their own display's circle.
    m_shownPrevious = m_previousCircle;
    m_target = isTarget(m_settings.rule, m_display, m_previousCircle);
    m_previousCircle = m_display.circle;
    const QString stimulus =
        QStringLiteral("%1,%2,%3").arg(m_display.circle).arg(m_display.square1).arg(m_display.square2);
    // "target" is the answer press() sends; a nontarget has an empty one, as it is right to
    // withhold.
    return {m_target ? QStringLiteral("target") : QStringLiteral("nontarget"), stimulus,
            m_target ? QStringLiteral("target") : QString()};
}

void Engine::closed(int mark, std::optional<double> rt)
{
    const int limit = timeLimitMs(m_level);
    m_feedbackMs = 300;
    switch (TrialEngine::Mark(mark)) {
    case TrialEngine::Mark::Right:
        if (!rt) {
            // Correctly withheld: the trial closes at once.
            m_feedbackMs = 0;
            // Leaves the switch without points, but the display still counts towards the level.
            break;
        }
        // Level squared times the milliseconds left, over 100, rounded down: level 3 (limit 1600)
        // with a hit at 600 gives 9 × 1000 / 100 = 90. A time past the limit gives 0, never a
        // loss.
        m_score += int(std::floor(double(m_level) * m_level * std::max(0.0, limit - *rt) / 100.0));
        break;
    case TrialEngine::Mark::Wrong:
    case TrialEngine::Mark::Miss:
        if (--m_lives <= 0) {
            m_gameOver = true;
            m_feedbackMs = 500;
            m_run.endAfterFeedback();
            // Returns before the count below, so the last life lost on a level's tenth display
            // does not raise the level.
            return;
        }
        break;
    case TrialEngine::Mark::None:
        break;
    }
    // The trial closes when its feedback is over; the count and the level
    // move on now so that the screen shows where the next display stands.
    if (++m_doneInLevel >= kTrialsPerLevel) {
        // m_level stays at the top level here, which keeps it valid for the record.
        if (m_level >= kLevels) {
            m_gameOver = true;
            m_run.endAfterFeedback();
            return;
        }
        ++m_level;
        m_doneInLevel = 0;
        // Added to the lives left, by the new level: moving from 3 to 4 adds 3.
        m_lives += bonusLives(m_level);
    }
}

GameRecord Engine::record() const
{
    GameRecord r;
    const TrialEngine *t = m_run.engine();
    if (!t)
        return r;
    // Hits are the correct trials that have a time.
    QList<double> hits;
    // Nontargets rightly withheld are correct but have no time, so they stay out of the mean and
    // the spread.
    for (const rt::TrialRow &row : t->log())
        if (row.correct && row.rtMs)
            hits.append(*row.rtMs);
    const double mean = rt::mean(hits);
    r.score = m_score;
    r.timeSeconds = mean / 1000.0;
    r.difficulty = QStringLiteral("Level %1").arg(m_level);
    r.mode = ruleText(m_settings.rule);
    r.errors = 0;
    r.details = QJsonObject{{QStringLiteral("hits"), int(hits.size())},
                            {QStringLiteral("mean_rt"), roundHalfUp(mean)},
                            {QStringLiteral("std_rt"), roundHalfUp(rt::populationSd(hits))},
                            {QStringLiteral("n_targets"), int(hits.size())}};
    return r;
}

} // namespace kelvara::targets
