#pragma once
// The arrow flanker task: a centre arrow between four flankers that point
// the same way (congruent), the other way (incongruent) or are dashes
// (neutral); the answer is the centre's direction. Measures the flanker
// effect, incongruent minus congruent mean correct time.
#include "core/gamerecord.h"
#include "core/rtkit.h"
#include <memory>

namespace kelvara::flanker {

struct Settings {
    QString difficulty = QStringLiteral("medium"); // easy, medium or hard
    int trials = 20;
};

constexpr int kMinTrials = 5;
constexpr int kMaxTrials = 100;
bool isDifficulty(const QString &text);

// One trial: the centre ("left"/"right"), its kind, and the row as shown
// ('<', '>' or '-' for each of the five places).
struct Trial {
    QString center;
    QString kind;
    QString row;
};
// Draws a trial: the centre from one U, the kind from a fresh U by the
// difficulty's cumulative shares.
Trial drawTrial(const QString &difficulty, RandomSource &random);

class Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets);
    void start(const Settings &settings, std::function<void()> changed, std::function<void()> finished);
    void cancel() { m_run.cancel(); }
    bool respond(const QString &side, qint64 atMs) { return m_run.respond(side, atMs); }
    const rt::TrialEngine *trials() const { return m_run.engine(); }
    const Settings &settings() const { return m_settings; }
    GameRecord record() const;
    // The result card's score: from the mean rounded to whole ms.
    double cardScore() const;

private:
    RandomSource &m_random;
    rt::TrialRun m_run;
    Settings m_settings;
};

} // namespace kelvara::flanker
