#pragma once
// Picture pairs: cards lie face down in pairs and are turned two at a time
// to find every pair, optionally after a brief look at all faces. QtCore
// only.
#include "core/choiceplay.h"
#include <QList>

namespace kelvara::pairs {

constexpr int kPictures = 12;
constexpr int kMatchMs = 400;
constexpr int kMismatchMs = 800;
constexpr int kBannerMs = 1400;

struct Card {
    int id = 0;     // 2k and 2k + 1 for pair k
    int symbol = 0; // the picture's index in its theme
    bool up = false;
    bool matched = false;
};

// The level ladder of the game mode: min(12, 3 + L) pairs, a preview of
// max(300, 700 − 40 (L − 1)) ms.
int levelPairs(int level);
int levelPreviewMs(int level);
// P of the twelve pictures (shuffled, the first P kept), two cards each,
// the 2P cards shuffled.
QList<Card> deal(int pairs, RandomSource &random);
// One round: max(0, round(2000 − 30 (m − P) − e)).
int singleScore(int moves, int pairs, double seconds);
// A level of the game mode: max(50, round(400 − 15 max(0, m − P) − 2 e)).
int levelPoints(int moves, int pairs, double seconds);

class Engine {
public:
    // What a turn brought, for the screen's sounds and pop-ups.
    enum class Event { Match, Mismatch };

    Engine(TimerHost &timers, MonotonicClock &clock) : m_timers(timers), m_clock(clock), m_play(&timers, clock) {}
    ~Engine() { cancel(); }
    // A round of `cards`; with a preview (ms > 0) all faces show first and
    // the clock starts when they turn down.
    void start(QList<Card> cards, int previewMs, std::function<void()> changed, std::function<void(Event)> event,
               std::function<void()> finished);
    void cancel();
    // A tap on card i; false when refused (preview, two open, a card up or
    // matched).
    bool tap(int i, qint64 atMs);

    bool running() const { return m_play.running(); }
    bool previewing() const { return m_previewing; }
    bool locked() const { return m_previewing || m_open.size() == 2; }
    const QList<Card> &cards() const { return m_cards; }
    int pairs() const { return int(m_cards.size() / 2); }
    int matched() const { return m_matched; }
    int moves() const { return m_moves; }
    int errors() const { return m_errors; }
    // From the end of the preview (0 during it).
    double elapsedSeconds() const;
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void resolve();
    TimerHost &m_timers;
    MonotonicClock &m_clock;
    ChoicePlay m_play;
    int m_previewTimer = 0;
    std::function<void(Event)> m_event;
    QList<Card> m_cards;
    QList<int> m_open;
    bool m_previewing = false;
    qint64 m_clockStart = -1;
    qint64 m_endMs = 0;
    int m_matched = 0, m_moves = 0, m_errors = 0;
    QList<rt::TrialRow> m_log;
};

} // namespace kelvara::pairs
