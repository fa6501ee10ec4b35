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

class Engine {
public:
    using Draw = std::function<rt::TrialSpec(const QString &difficulty, RandomSource &random)>;
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets, Draw draw);
    virtual ~Engine() = default;

    void start(const Settings &settings, std::function<void()> changed, std::function<void()> finished);
    void cancel() { m_run.cancel(); }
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
    double cardScore() const;

protected:
    // The fields both tasks store alike, with the task's score.
    GameRecord baseRecord(double score) const;

private:
    RandomSource &m_random;
    Draw m_draw;
    rt::TrialRun m_run;
    Settings m_settings;
};

} // namespace kelvara::conflict
