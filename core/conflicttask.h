#pragma once
// The two-choice conflict tasks (flanker, Simon): one trial engine for both.
// A fixation of 500-1100 ms, the stimulus until the answer (left or right),
// 350 ms of feedback; measures the mean correct time and the effect of
// conflict, incongruent minus congruent mean correct time. Each task draws
// its own stimuli and forms its own record.
#include "core/gamerecord.h"
#include "core/rtkit.h"

namespace kelvara::conflict {

struct Settings {
    QString difficulty = QStringLiteral("medium"); // easy, medium or hard
    int trials = 20;
};

// What a route may ask for; the configuration offers 10, 20 and 30.
constexpr int kMinTrials = 5;
constexpr int kMaxTrials = 100;
bool isDifficulty(const QString &text);

// The time before the stimulus: a fixation of base + spread × U ms, then,
// in the cued tasks, a cue shown for `cueMs` at the fixation's end and the
// stimulus `cueLeadMs` after the fixation's end.
struct Timing {
    int fixationBaseMs = 500;
    int fixationSpreadMs = 600;
    int cueLeadMs = 0;
    int cueMs = 0;
};

class Engine {
public:
    using Draw = std::function<rt::DrawnTrial(const QString &difficulty, RandomSource &random)>;
    // `hasCue` tells whether a drawn trial shows a cue.
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets, Draw draw,
           Timing timing = {}, std::function<bool(const rt::DrawnTrial &)> hasCue = {});
    virtual ~Engine() = default;

    void start(const Settings &settings, std::function<void()> changed, std::function<void()> finished);
    void cancel();
    // Whether the trial's cue is on screen.
    bool cueVisible() const { return m_cueVisible; }
    bool respond(const QString &side, qint64 atMs) { return m_run.respond(side, atMs); }
    const rt::TrialEngine *trials() const { return m_run.engine(); }
    const Settings &settings() const { return m_settings; }

    // The mean of all correct times, not rounded.
    double meanRt() const;
    // round(incongruent - congruent mean correct time), halves up; 0 when
    // either condition has no correct answer.
    double effectMs() const;
    // The stored record of the run.
    virtual GameRecord record() const = 0;
    // The result card's score, from the mean rounded to whole ms.
    virtual double cardScore() const;

protected:
    // The fields both tasks store alike, with the task's score.
    GameRecord baseRecord(double score) const;

private:
    TimerHost &m_timers;
    RandomSource &m_random;
    Draw m_draw;
    Timing m_timing;
    std::function<bool(const rt::DrawnTrial &)> m_hasCue;
    rt::TrialRun m_run;
    Settings m_settings;
    bool m_cueVisible = false;
    int m_cueTimer = 0;
    std::function<void()> m_changed;
};

} // namespace kelvara::conflict
