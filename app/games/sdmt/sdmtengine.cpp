/*
 * Runs a timed round of matching symbols to digits. start() deals a key and draws a symbol,
 * answer() scores and logs a digit and shows a mark, and 200 ms later next() clears it and draws
 * again. Independently, a 200 ms poll compares the clock with the duration, reports changed
 * seconds and ends the play.
 */
#include "sdmtengine.h"
#include <cmath>

namespace kelvara::sdmt {

const QStringList &symbols()
{
    static const QStringList list{QStringLiteral("star"),  QStringLiteral("heart"), QStringLiteral("leaf"),
                                  QStringLiteral("flash"), QStringLiteral("cloud"), QStringLiteral("flower"),
                                  QStringLiteral("snow"),  QStringLiteral("water"), QStringLiteral("flame")};
    return list;
}

QList<int> newKey(RandomSource &random)
{
    QList<int> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
    random.shuffle(digits);
    return digits;
}

int ratePerMinute(int hits, int durationSeconds)
{
    // Dividing as doubles keeps the fraction until rounding: 30 hits in 90 s give 20. A duration
    // of zero or less gives 0 instead of a division by zero.
    return durationSeconds > 0 ? int(std::lround(double(hits) / durationSeconds * 60.0)) : 0;
}

void Engine::start(int durationSeconds, Hooks hooks)
{
    // Stops the poll of an earlier run first; otherwise two would drive the same state.
    cancel();
    m_duration = durationSeconds;
    m_hooks = std::move(hooks);
    m_key = newKey(m_random);
    m_hits = m_errors = 0;
    m_mark.clear();
    m_log.clear();
    m_startMs = m_clock.nowMs();
    m_shown = durationSeconds;
    m_play.start(m_hooks.changed, m_hooks.finished);
    m_symbol = m_random.index(9);
    m_tick = m_timers.repeat(200, [this] { onTick(); });
}

void Engine::cancel()
{
    if (m_tick >= 0)
        m_timers.cancel(m_tick);
    m_tick = -1;
    m_play.cancel();
}

int Engine::remaining() const
{
    // Full time before the first run, 0 once ended. While running, elapsed time is cut to whole
    // seconds: 59.8 s into 60 still shows 1.
    if (!m_play.running())
        return m_play.ended() ? 0 : m_duration;
    return int(std::max<qint64>(0, m_duration - (m_clock.nowMs() - m_startMs) / 1000));
}

void Engine::onTick()
{
    const int left = remaining();
    // Several polls fall within one second, so comparing with the last value shown announces each
    // second once.
    if (left != m_shown) {
        m_shown = left;
        if (left >= 1 && left <= 5 && m_hooks.tick)
            m_hooks.tick(left);
        m_play.changed();
    }
    if (left <= 0) {
        // The poll is cancelled before the play ends, so it is already gone when the end is
        // reported.
        if (m_tick >= 0)
            m_timers.cancel(m_tick);
        m_tick = -1;
        m_play.end();
    }
}

bool Engine::answer(int digit, qint64 atMs)
{
    // A mark still showing blocks further answers, so one symbol cannot be scored twice.
    if (!m_play.running() || !m_mark.isEmpty() || digit < 1 || digit > 9)
        return false;
    const bool right = digit == m_key[m_symbol];
    (right ? m_hits : m_errors) += 1;
    m_mark = right ? QStringLiteral("right") : QStringLiteral("wrong");
    rt::TrialRow row;
    row.trial = int(m_log.size()) + 1;
    row.stimulus = symbols()[m_symbol];
    row.correctResponse = QString::number(m_key[m_symbol]);
    row.response = QString::number(digit);
    row.correct = right;
    m_play.stamp(row, atMs);
    m_log.append(row);
    m_play.after(200, [this] { next(); });
    m_play.changed();
    return true;
}

void Engine::next()
{
    m_mark.clear();
    // Draws are independent, so the same symbol may come twice in a row.
    m_symbol = m_random.index(9);
    m_play.ready();
    m_play.changed();
}

} // namespace kelvara::sdmt
