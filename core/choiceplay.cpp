/*
 * Times a self-paced play and holds its one pending step. Starting, ending or scheduling first
 * drops the earlier step, so a single timer is live. OnsetMark takes the clock's now, then the
 * stamped frame's time.
 */
#include "choiceplay.h"
#include <algorithm>

namespace kelvara {

void ChoicePlay::start(std::function<void()> changed, std::function<void()> finished)
{
    cancel();
    m_changed = std::move(changed);
    m_finished = std::move(finished);
    m_startMs = m_readyMs = m_clock.nowMs();
    m_endMs = 0;
    m_ended = false;
    m_running = true;
}

void ChoicePlay::cancel()
{
    if (m_timer && m_timers)
        m_timers->cancel(m_timer);
    m_timer = 0;
    m_running = false;
}

void ChoicePlay::end()
{
    cancel();
    m_ended = true;
    m_endMs = m_clock.nowMs();
    if (m_finished)
        m_finished();
}

void ChoicePlay::after(int ms, std::function<void()> step)
{
    if (!m_timers)
        return;
    if (m_timer)
        m_timers->cancel(m_timer);
    m_timer = m_timers->singleShot(ms, [this, step = std::move(step)] {
        // Cleared before the step runs, so that a step calling after() does not cancel the timer
        // that has just fired.
        m_timer = 0;
        step();
    });
}

double ChoicePlay::elapsedSeconds() const
{
    if (m_running)
        return double(m_clock.nowMs() - m_startMs) / 1000.0;
    return m_ended ? double(m_endMs - m_startMs) / 1000.0 : 0.0;
}

void ChoicePlay::stamp(rt::TrialRow &row, qint64 atMs) const
{
    // Started at 1000, ready at 1500, answered at 2100: onset 500, time 600.
    row.onsetMs = m_readyMs - m_startMs;
    row.rtMs = double(std::max<qint64>(0, atMs - m_readyMs));
}

void OnsetMark::mark()
{
    cancel();
    m_ms = m_clock.nowMs();
    if (m_onsets)
        m_stamp = m_onsets->stampNextFrame([this](qint64 at) {
            m_stamp = 0;
            m_ms = at;
        });
}

void OnsetMark::cancel()
{
    if (m_stamp && m_onsets)
        m_onsets->cancelStamp(m_stamp);
    m_stamp = 0;
}

} // namespace kelvara
