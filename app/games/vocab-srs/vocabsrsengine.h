#pragma once
// A session of the vocabulary trainer: the due reviews and a few new cards
// as a multiple-choice quiz. Every answer grades its card at once (wrong,
// right, or right within 2.5 s) and a wrong card comes back three cards
// later, so a session ends only when every card was last answered right.
#include "core/choiceplay.h"
#include "core/gamerecord.h"
#include "core/rtkit.h"
#include "srsdeck.h"
#include <QSet>

namespace kelvara::vocabsrs {

inline constexpr int kEasyBelowMs = 2500;
inline constexpr int kRightPauseMs = 450;
inline constexpr int kWrongPauseMs = 1100;
inline constexpr int kRequeueAfter = 3;

struct Settings {
    bool recall = false; // false: recognise the target word among base words
    int newLimit = 10;
};

struct QueuedCard {
    Card card;
    bool isNew = false;
};

class Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random);

    // Builds the queue from the deck; false (nothing started) when there is
    // nothing to study.
    bool start(Deck &deck, const Settings &settings, std::function<void()> changed, std::function<void()> finished);
    void cancel() { m_play.cancel(); }
    // Picks option 0 to 3; false while the last answer is shown.
    bool answer(int option, qint64 atMs);

    const Settings &settings() const { return m_settings; }
    int index() const { return m_index; }
    int queueLength() const { return int(m_queue.size()); }
    const QueuedCard &current() const { return m_queue.at(m_index); }
    QString prompt() const;
    QString correctAnswer() const;
    const QStringList &options() const { return m_options; }
    // The chosen option while the answer is shown, else -1.
    int chosen() const { return m_chosen; }
    int correct() const { return m_correct; }
    int wrong() const { return m_wrong; }
    bool running() const { return m_play.running(); }
    GameRecord record() const;
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void show();
    void next();
    ChoicePlay m_play;
    RandomSource &m_random;
    Deck *m_deck = nullptr;
    Settings m_settings;
    QList<Card> m_pool;
    QList<QueuedCard> m_queue;
    int m_index = 0;
    QStringList m_options;
    int m_chosen = -1;
    int m_correct = 0;
    int m_wrong = 0;
    int m_reviewsRight = 0;
    QSet<QString> m_newLearned;
    double m_timeSum = 0;
    QList<rt::TrialRow> m_log;
};

} // namespace kelvara::vocabsrs
