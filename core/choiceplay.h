#pragma once
// The timing that every game played by the player's own choices shares:
// when the play started and ended, when the current choice became
// possible (a row of the per-trial record is timed from then), and the one
// step pending after a choice's feedback. QtCore only.
#include "rtkit.h"
#include "seams.h"
#include <algorithm>
#include <functional>

namespace kelvara {

class ChoicePlay {
public:
    // Without timers no step can be scheduled (a game with no pauses).
    ChoicePlay(TimerHost *timers, MonotonicClock &clock) : m_timers(timers), m_clock(clock) {}
    ~ChoicePlay() { cancel(); }
    ChoicePlay(const ChoicePlay &) = delete;
    ChoicePlay &operator=(const ChoicePlay &) = delete;

    // The play starts now and the first choice is possible at once. The
    // hooks tell that something shown changed and that the play ended.
    void start(std::function<void()> changed = {}, std::function<void()> finished = {});
    // Drops the pending step; the play stops without ending.
    void cancel();
    // The play ends now: the pending step is dropped, the clock stops and
    // the finished hook runs.
    void end();
    // A new choice is possible from now.
    void ready() { m_readyMs = m_clock.nowMs(); }
    // The next choice is timed from an answer given at `atMs` (a game whose
    // moves follow each other without a pause).
    void readyAfter(qint64 atMs) { m_readyMs = std::max(m_readyMs, atMs); }
    // Runs `step` after `ms`, replacing any step still pending.
    void after(int ms, std::function<void()> step);
    void changed() const
    {
        if (m_changed)
            m_changed();
    }

    bool running() const { return m_running; }
    bool ended() const { return m_ended; }
    // From the start to now, or to the end once ended (0 before a start).
    double elapsedSeconds() const;
    // Times a row of the per-trial record: its onset is when the choice
    // became possible (from the start), its time the wait from then to the
    // answer at `atMs`.
    void stamp(rt::TrialRow &row, qint64 atMs) const;

private:
    TimerHost *m_timers;
    MonotonicClock &m_clock;
    std::function<void()> m_changed, m_finished;
    bool m_running = false;
    bool m_ended = false;
    int m_timer = 0;
    qint64 m_startMs = 0;
    qint64 m_endMs = 0;
    qint64 m_readyMs = 0;
};

// When a stimulus became visible: the clock's now when it is marked, then
// the presentation time of the frame that shows it once the window stamps
// that frame (no onset source: the mark stays).
class OnsetMark {
public:
    OnsetMark(MonotonicClock &clock, rt::OnsetSource *onsets) : m_clock(clock), m_onsets(onsets) {}
    ~OnsetMark() { cancel(); }
    OnsetMark(const OnsetMark &) = delete;
    OnsetMark &operator=(const OnsetMark &) = delete;
    void mark();
    // Drops a stamp still pending.
    void cancel();
    qint64 ms() const { return m_ms; }

private:
    MonotonicClock &m_clock;
    rt::OnsetSource *m_onsets;
    int m_stamp = 0;
    qint64 m_ms = 0;
};

} // namespace kelvara
