#pragma once
// The emotional Stroop game: a word of threatening, positive or neutral
// meaning is printed in one of four colours after a fixation; the player
// answers with the colour. Measures the slowing that threatening and
// positive words cause against neutral ones.
#include "core/gamerecord.h"
#include "core/rtkit.h"
#include <QHash>
#include <memory>

namespace kelvara::stroopemotional {

// The trial counts the screen offers, and the one chosen at first.
constexpr int kTrialChoices[] = {12, 24, 36};
constexpr int kDefaultTrials = 24;
constexpr int kFeedbackMs = 350;

struct Settings {
    int trials = kDefaultTrials;
    // The valences in their order, each with its words.
    QStringList valences;
    QHash<QString, QStringList> words;
    // The colour names in their order.
    QStringList colours;
};

class Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets);

    void start(Settings settings, std::function<void()> changed, std::function<void()> finished);
    void cancel();
    // An answer (a colour name) with its time on the clock; false when it
    // did not count (the word not yet shown, or the trial already answered).
    bool respond(const QString &colour, qint64 atMs) { return m_trials && m_trials->respond(colour, atMs); }

    const Settings &settings() const { return m_settings; }
    const rt::TrialEngine *trials() const { return m_trials.get(); }
    // The current stimulus: its word, valence and colour.
    QString word() const { return m_word; }
    QString valence() const { return m_valence; }
    QString colour() const { return m_colour; }
    // The mean of all correct times, 0 before the first.
    double meanRt() const { return m_trials ? m_trials->stats().meanAll() : 0; }
    // The running threat effect as the status row shows it: the rounded
    // threat mean minus the rounded neutral mean, 0 while either is empty.
    int runningThreatEffect() const;
    // round(mean of a valence - neutral mean), 0 when either has no
    // correct answer.
    int effect(const QString &valence) const;
    GameRecord record() const;
    // The result card's score: from the mean rounded to whole ms.
    double cardScore() const;

private:
    rt::DrawnTrial draw();
    TimerHost &m_timers;
    MonotonicClock &m_clock;
    RandomSource &m_random;
    rt::OnsetSource *m_onsets;
    Settings m_settings;
    std::unique_ptr<rt::TrialEngine> m_trials;
    QString m_word, m_valence, m_colour;
    qint64 m_endMs = -1;
};

} // namespace kelvara::stroopemotional
