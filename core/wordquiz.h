#pragma once
// The quiz that word sorting and gap filling share: rounds built at the
// start from the vocabulary, one choice per round, the right answer shown
// at once, a pause, the next round. Response times are summed.
#include "choiceplay.h"
#include "gamerecord.h"
#include "rtkit.h"
#include "seams.h"
#include <QStringList>

namespace kelvara::wordquiz {

struct Round {
    QString prompt;      // the word, or the sentence with its gap
    QString answer;      // a topic key, or the word that fills the gap
    QStringList options; // in display order
};

// Sorting rounds: a word of the target language and 2 or 3 topics to
// choose from, one of them its own and none that it also belongs to.
QList<Round> sortRounds(const QString &language, int rounds, int topicsPerRound, RandomSource &random);
// Gap-filling rounds: the language's phrases in shuffled order, each with
// its answer and up to three words that do not fit (of the answer's topic
// first, then of the whole vocabulary).
QList<Round> clozeRounds(const QString &language, int rounds, RandomSource &random);

struct Pauses {
    int rightMs;
    int wrongMs;
};

class Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock) : m_play(&timers, clock) {}

    void start(QList<Round> rounds, Pauses pauses, std::function<void()> changed, std::function<void()> finished);
    void cancel() { m_play.cancel(); }
    // Picks an option of the current round; false while the last choice is
    // shown.
    bool choose(int option, qint64 atMs);

    const QList<Round> &rounds() const { return m_rounds; }
    int index() const { return m_index; }
    const Round &current() const { return m_rounds.at(m_index); }
    int chosen() const { return m_chosen; }
    int correct() const { return m_correct; }
    int wrong() const { return m_wrong; }
    bool running() const { return m_play.running(); }
    double elapsedSeconds() const { return m_play.elapsedSeconds(); }
    // c / n and round(S / n), 0 without rounds.
    double accuracy() const;
    double meanRtMs() const;
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void next();
    ChoicePlay m_play;
    QList<Round> m_rounds;
    Pauses m_pauses{0, 0};
    int m_index = 0;
    int m_chosen = -1;
    int m_correct = 0;
    int m_wrong = 0;
    double m_timeSum = 0;
    QList<rt::TrialRow> m_log;
};

} // namespace kelvara::wordquiz
