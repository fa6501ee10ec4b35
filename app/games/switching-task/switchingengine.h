#pragma once
// Cued task switching: each trial a coloured badge names one of two tasks
// and a stimulus is judged by it with the left or right button. The task
// switches from trial to trial with the difficulty's probability. Four
// stimulus modes: a digit-letter pair (parity or vowel), two- and
// three-digit numbers (parity or size), single letters (vowel or half).
#include "core/gamerecord.h"
#include "core/rtkit.h"

namespace kelvara::switching {

struct Settings {
    QString stimMode = QStringLiteral("mix"); // mix, num2, num3, letters
    QString difficulty = QStringLiteral("medium");
    int trials = 20;
};

bool isStimMode(const QString &text);
double switchProbability(const QString &difficulty); // 0.3, 0.5, 0.7
// The size threshold: 500 for three-digit numbers, else 50.
int threshold(const QString &stimMode);

struct Trial {
    int task = 0;
    int num = 0;    // the number part (mix, num2, num3)
    QString letter; // the letter part (mix, letters)
    QString full;   // as shown
    bool correctLeft = false;
};
// The stimulus of a mode for a task, drawn from the random source.
Trial drawStimulus(const QString &stimMode, int task, RandomSource &random);

class Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets);
    void start(const Settings &settings, std::function<void()> changed, std::function<void()> finished);
    void cancel() { m_run.cancel(); }
    bool respond(const QString &side, qint64 atMs) { return m_run.respond(side, atMs); }
    const rt::TrialEngine *trials() const { return m_run.engine(); }
    const Settings &settings() const { return m_settings; }
    const Trial &current() const { return m_trial; }
    // Whether the current trial's task differs from the last answered one.
    bool isSwitch() const { return m_switch; }
    // round(mean switch − mean of all correct times): the run's switch cost;
    // and the standard one, round(mean switch − mean repeat). Each 0 when a
    // side has no correct trial.
    double switchCost() const;
    double standardSwitchCost() const;
    double meanRt() const { return trials() ? trials()->stats().meanAll() : 0; }
    GameRecord record() const;

private:
    RandomSource &m_random;
    rt::TrialRun m_run;
    Settings m_settings;
    Trial m_trial;
    std::optional<int> m_previous;
    bool m_switch = false;
};

} // namespace kelvara::switching
