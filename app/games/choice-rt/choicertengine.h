#pragma once
// Choice reaction time: after a foreperiod an arrow points in one of two or
// four directions and the player answers with the same direction. Measures
// hits, errors and the mean time of correct answers.
#include "core/gamerecord.h"
#include "core/rtkit.h"
#include <memory>

namespace kelvara::choicert {

enum class Mode { TwoDirections, FourDirections };

struct Settings {
    Mode mode = Mode::FourDirections;
    int trials = 20;
};

// The directions in their order: left, right, up, down; two-direction mode
// uses the first two.
QStringList directions(Mode mode);
// Any mode text other than "2dir" is the four-direction mode.
Mode modeFromText(const QString &text);
QString modeText(Mode mode);

// The trial counts a route may ask for; the screen offers 10, 20 and 30.
constexpr int kMinTrials = 5;
constexpr int kMaxTrials = 100;

class Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets);

    void start(const Settings &settings, std::function<void()> changed, std::function<void()> finished);
    void cancel();
    // An answer with its time on the clock; false when it did not count.
    bool respond(const QString &direction, qint64 atMs) { return m_trials && m_trials->respond(direction, atMs); }

    const Settings &settings() const { return m_settings; }
    const rt::TrialEngine *trials() const { return m_trials.get(); }
    // The running mean of the correct times, 0 before the first.
    double meanRt() const { return m_trials ? m_trials->stats().meanAll() : 0; }
    GameRecord record() const;
    // The result card's score: from the mean rounded to whole ms.
    double cardScore() const;

private:
    TimerHost &m_timers;
    MonotonicClock &m_clock;
    RandomSource &m_random;
    rt::OnsetSource *m_onsets;
    Settings m_settings;
    std::unique_ptr<rt::TrialEngine> m_trials;
    qint64 m_endMs = 0;
};

} // namespace kelvara::choicert
