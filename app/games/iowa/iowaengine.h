#pragma once
// The Iowa gambling task: cards drawn one at a time from four decks whose
// payoffs are not told. A and B pay more per card but lose over every ten;
// C and D pay less and gain. No timer and no levels: the measure is how
// soon the player learns to prefer C and D.
#include "core/choiceplay.h"
#include "core/gamerecord.h"
#include "core/rtkit.h"
#include "core/seams.h"
#include <array>
#include <functional>
#include <optional>

namespace kelvara::iowa {

struct Deck {
    char letter;
    int win;
    // The loss at positions 1 to 10 of every ten draws from the deck.
    std::array<int, 10> losses;
    bool advantageous;
};
// A, B, C, D with their fixed payoffs.
const std::array<Deck, 4> &decks();

inline constexpr int kStartBank = 2000;
inline constexpr int kFeedbackMs = 1300;
inline constexpr int kDefaultTrials = 60;

struct Draw {
    int deck = 0;
    int win = 0;
    int loss = 0; // 0 or negative
};

// The net score, (C + D) - (A + B), of each whole block of 20 draws in
// order (five for 100 draws); a last block of fewer than 20 is left out, as
// a shorter block's net would not compare with the others.
inline constexpr int kBlockDraws = 20;
QList<int> netScoreBlocks(const QList<Draw> &history);

class Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock);

    void start(int trials, std::function<void()> changed, std::function<void()> finished);
    void cancel() { m_play.cancel(); }
    // A draw from deck 0 to 3; false while the last draw's feedback is shown.
    bool draw(int deck, qint64 atMs);

    int trials() const { return m_trials; }
    // The number of the card about to be drawn (the last one's while its
    // feedback is shown).
    int card() const { return m_card; }
    int bank() const { return m_bank; }
    int drawnFrom(int deck) const { return m_counts[deck]; }
    const QList<Draw> &history() const { return m_history; }
    std::optional<Draw> feedback() const { return m_feedback; }
    // Draws from C or D, and from A or B.
    int advantageous() const;
    int disadvantageous() const;
    // C or D draws among the last 20 draws.
    int lastBlockAdvantageous() const;
    bool running() const { return m_play.running(); }
    GameRecord record() const;
    // One row per draw: the deck, its win, loss and net, the bank after it,
    // and the time taken to choose.
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void afterFeedback();
    ChoicePlay m_play;
    int m_trials = kDefaultTrials;
    int m_card = 1;
    int m_bank = kStartBank;
    std::array<int, 4> m_counts{};
    QList<Draw> m_history;
    std::optional<Draw> m_feedback;
    QList<rt::TrialRow> m_log;
};

} // namespace kelvara::iowa
