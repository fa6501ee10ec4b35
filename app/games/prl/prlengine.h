#pragma once
// Probabilistic reversal learning: of two options one pays more often; after
// a run of right choices the better option silently swaps. Measures how fast
// the player relearns after each reversal and how they react to wins and
// losses.
#include "core/choiceplay.h"
#include "core/gamerecord.h"
#include "core/rtkit.h"
#include "core/seams.h"
#include <functional>

namespace kelvara::prl {

struct Level {
    double rewardProb;
    int trials;
    int reversalMin, reversalMax;
};
// easy 0.9 / 40 / 8-10, medium 0.8 / 60 / 8-12, hard 0.7 / 80 / 10-16.
Level level(const QString &difficulty);

inline constexpr int kStartBank = 100;
inline constexpr int kFeedbackMs = 600;

// One choice: option 0 (A) or 1 (B).
struct Entry {
    int index = 0;
    int choice = 0;
    int rewarded = 0; // the better option at that trial
    bool reward = false;
    bool isError = false;
    int blockIndex = 0;
    int trialInBlock = 0;
};

struct Measures {
    int hits = 0;
    int errors = 0;
    int reversalErrors = 0;
    int perseverativeErrors = 0;
    // After each reversal, the choices of the formerly better option made
    // before the first choice of the newly better one (with two options
    // every error right after a reversal is such a choice).
    int postReversalPerseverativeErrors = 0;
    double winStay = 0;
    double loseShift = 0;
    double postReversalAccuracy = 0;
    double accuracy = 0;
};
Measures measure(const QList<Entry> &log);

class Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random);

    void start(const QString &difficulty, std::function<void()> changed, std::function<void()> finished);
    void cancel() { m_play.cancel(); }
    // A choice of option 0 or 1; false while busy with the last one.
    bool choose(int option, qint64 atMs);
    // Ends the play with the choices so far.
    void stop();

    const QString &difficulty() const { return m_difficulty; }
    int better() const { return m_better; }
    int run() const { return m_run; }
    int reversals() const { return m_reversals; }
    int trialInBlock() const { return m_trialInBlock; }
    int bank() const { return m_bank; }
    const QList<Entry> &entries() const { return m_log; }
    bool busy() const { return m_busy; }
    // The option of the choice on screen (-1: none) and what it brought.
    int feedbackChoice() const { return m_busy && !m_log.isEmpty() ? m_log.last().choice : -1; }
    bool feedbackReward() const { return !m_log.isEmpty() && m_log.last().reward; }
    bool running() const { return m_play.running(); }
    double elapsedSeconds() const { return m_play.elapsedSeconds(); }
    GameRecord record() const;
    const QList<rt::TrialRow> &log() const { return m_rows; }

private:
    void afterFeedback();
    ChoicePlay m_play;
    RandomSource &m_random;
    QString m_difficulty = QStringLiteral("medium");
    int m_better = 0;
    int m_run = 0;
    int m_reversals = 0;
    int m_trialInBlock = 0;
    int m_bank = kStartBank;
    bool m_busy = false;
    QList<Entry> m_log;
    QList<rt::TrialRow> m_rows;
};

} // namespace kelvara::prl
