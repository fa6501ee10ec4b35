#pragma once
// The colour-word Stroop game: a colour word printed in an ink colour; the
// player answers with the ink (or, in the second mode, the word's meaning).
// Twenty answers, each followed at once by the next word; measures hits,
// errors and the interference, the mean correct time on incongruent words
// minus that on congruent ones.
#include "core/gamerecord.h"
#include "core/rtkit.h"
#include <memory>

namespace kelvara::stroop {

enum class Mode { Ink, Word };

// Any mode text other than "word" is the ink mode.
Mode modeFromText(const QString &text);
QString modeText(Mode mode);

constexpr int kTrials = 20;
// The share of incongruent words.
constexpr double kIncongruentShare = 0.7;
// How often the elapsed time is refreshed.
constexpr int kElapsedTickMs = 100;

class Engine {
public:
    // `colours`: the colour names in their order; the draws index them.
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets,
           QStringList colours);

    void start(Mode mode, std::function<void()> changed, std::function<void()> finished);
    void cancel();
    // An answer (a colour name) with its time on the clock; false when it
    // did not count.
    bool respond(const QString &colour, qint64 atMs) { return m_trials && m_trials->respond(colour, atMs); }

    Mode mode() const { return m_mode; }
    const rt::TrialEngine *trials() const { return m_trials.get(); }
    // The word's colour and the ink of the current trial.
    QString word() const { return m_word; }
    QString ink() const { return m_ink; }
    // Seconds since the start, refreshed every 100 ms and fixed at the end.
    double elapsedSeconds() const { return m_elapsed; }
    // The rounded means of the correct times per condition (0: none) and
    // their difference (0 unless both are there).
    int meanCongruent() const;
    int meanIncongruent() const;
    int interference() const;
    GameRecord record() const;

private:
    rt::DrawnTrial draw();
    TimerHost &m_timers;
    MonotonicClock &m_clock;
    RandomSource &m_random;
    rt::OnsetSource *m_onsets;
    QStringList m_colours;
    Mode m_mode = Mode::Ink;
    std::unique_ptr<rt::TrialEngine> m_trials;
    QString m_word, m_ink;
    int m_tick = 0;
    double m_elapsed = 0;
    qint64 m_endMs = -1;
};

} // namespace kelvara::stroop
