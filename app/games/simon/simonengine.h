#pragma once
// The Simon task: a blue or red square left or right of the centre; blue is
// answered with the left button and red with the right, wherever the square
// is. Trials where the square's side is the answer's side are congruent.
// Measures the Simon effect, incongruent minus congruent mean correct time.
#include "core/gamerecord.h"
#include "core/rtkit.h"

namespace kelvara::simon {

struct Settings {
    QString difficulty = QStringLiteral("medium"); // easy, medium or hard
    int trials = 20;
};

struct Trial {
    QString color;    // "blue" or "red"
    QString position; // "left" or "right"
    QString kind;     // "congruent" or "incongruent"
    QString answer;   // the colour's side
};
// The colour from one U, then incongruent when a fresh U is below the
// difficulty's share (easy 0.4, medium 0.55, hard 0.7).
Trial drawTrial(const QString &difficulty, RandomSource &random);

class Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets)
        : m_random(random), m_run(timers, clock, onsets)
    {
    }
    void start(const Settings &settings, std::function<void()> changed, std::function<void()> finished);
    void cancel() { m_run.cancel(); }
    bool respond(const QString &side, qint64 atMs) { return m_run.respond(side, atMs); }
    const rt::TrialEngine *trials() const { return m_run.engine(); }
    const Settings &settings() const { return m_settings; }
    // The stored record: its score also takes 0.3 ms per ms of a positive
    // Simon effect.
    GameRecord record() const;
    // The result card's score leaves that term out.
    double cardScore() const;

private:
    RandomSource &m_random;
    rt::TrialRun m_run;
    Settings m_settings;
};

} // namespace kelvara::simon
