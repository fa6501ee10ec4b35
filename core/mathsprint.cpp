#include "mathsprint.h"
#include "typedinput.h"
#include <QHash>
#include <cmath>

namespace kelvara::sprint {

namespace {
enum class Band { Easy, Medium, Hard };
// Any difficulty text but easy and medium plays as hard.
Band bandOf(const QString &difficulty)
{
    static const QHash<QString, Band> bands{{QStringLiteral("easy"), Band::Easy},
                                            {QStringLiteral("medium"), Band::Medium}};
    return bands.value(difficulty, Band::Hard);
}
} // namespace

Problem generate(const QString &difficulty, int level, RandomSource &random)
{
    const int k = std::clamp(level, 0, 5);
    const Band band = bandOf(difficulty);
    static const QChar ops[] = {u'+', u'-', u'*'};
    Problem p;
    p.op = ops[random.index(band == Band::Easy ? 2 : 3)];
    const auto draw = [&](int base, int span) { return base + int(std::floor(random.next() * span)); };
    if (p.op == u'*') {
        if (band == Band::Medium) {
            p.a = draw(3, 10 + 3 * k);
            p.b = draw(3, 9 + 2 * k);
        } else {
            p.a = draw(5, 16 + 4 * k);
            p.b = draw(5, 12 + 2 * k);
        }
        p.answer = p.a * p.b;
        return p;
    }
    const int base = band == Band::Easy ? 20 : band == Band::Medium ? 50 : 100;
    const int r = int(std::lround(base * (1 + 0.4 * k)));
    p.a = draw(5, r);
    p.b = draw(1, r);
    if (p.op == u'-' && p.b > p.a)
        std::swap(p.a, p.b);
    p.answer = p.op == u'+' ? p.a + p.b : p.a - p.b;
    return p;
}

int pointsFor(int streak) { return 10 + std::min(2 * streak, 30); }

void Engine::start(const QString &difficulty, int durationSeconds, Hooks hooks)
{
    cancel();
    m_difficulty = difficulty;
    m_duration = durationSeconds;
    m_hooks = std::move(hooks);
    m_correct = m_errors = m_streak = m_best = m_score = 0;
    m_mark.clear();
    m_log.clear();
    m_startMs = m_clock.nowMs();
    m_lastCeil = durationSeconds;
    m_play.start(m_hooks.changed, m_hooks.finished);
    m_problem = generate(m_difficulty, 0, m_random);
    m_showing = true;
    m_tick = m_timers.repeat(100, [this] { refresh(); });
}

void Engine::cancel()
{
    if (m_tick >= 0)
        m_timers.cancel(m_tick);
    m_tick = -1;
    m_play.cancel();
}

double Engine::remaining() const
{
    if (!m_play.running() && !m_play.ended())
        return m_duration;
    const double elapsed = m_play.running() ? double(m_clock.nowMs() - m_startMs) / 1000.0 : m_duration;
    return std::max(0.0, m_duration - elapsed);
}

void Engine::refresh()
{
    const double left = remaining();
    const int whole = int(std::ceil(left));
    if (whole != m_lastCeil) {
        m_lastCeil = whole;
        if (whole >= 1 && whole <= 5 && m_hooks.tick)
            m_hooks.tick(whole);
    }
    if (left <= 0) {
        if (m_tick >= 0)
            m_timers.cancel(m_tick);
        m_tick = -1;
        m_showing = false;
        m_play.end();
        return;
    }
    m_play.changed();
}

bool Engine::submit(const QString &typed, qint64 atMs)
{
    // Input during the mark's pause would judge a problem no longer shown.
    if (!m_play.running() || !m_showing || typed.trimmed().isEmpty())
        return false;
    const std::optional<int> value = typed::parseInteger(typed);
    const bool right = value && *value == m_problem.answer;
    rt::TrialRow row;
    row.trial = int(m_log.size()) + 1;
    row.stimulus = QStringLiteral("%1 %2 %3").arg(m_problem.a).arg(m_problem.op).arg(m_problem.b);
    row.correctResponse = QString::number(m_problem.answer);
    row.response = typed::asciiDigits(typed).trimmed();
    row.correct = right;
    m_play.stamp(row, atMs);
    m_log.append(row);
    if (right) {
        ++m_streak;
        ++m_correct;
        m_best = std::max(m_best, m_streak);
        m_score += pointsFor(m_streak);
        m_mark = QStringLiteral("correct");
    } else {
        ++m_errors;
        m_streak = 0;
        m_score = std::max(0, m_score - 5);
        m_mark = QStringLiteral("wrong");
    }
    m_showing = false;
    m_play.after(250, [this] { next(); });
    m_play.changed();
    return true;
}

void Engine::next()
{
    m_problem = generate(m_difficulty, level(), m_random);
    m_mark.clear();
    m_showing = true;
    m_play.ready();
    m_play.changed();
}

} // namespace kelvara::sprint
