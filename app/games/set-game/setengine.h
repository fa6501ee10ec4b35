#pragma once
// Triples: a board of twelve cards from the 81-card deck of four
// three-valued attributes (shape, fill, colour, count); three cards form a
// triple when every attribute is all the same or all different on them.
// QtCore only.
#include "core/choiceplay.h"
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace kelvara::triples {

struct Card {
    int shape = 0, fill = 0, colour = 0, count = 0; // each 0, 1 or 2
    bool operator==(const Card &) const = default;
};
// "circle-solid-red-1" and the like.
QString cardId(const Card &c);
QList<Card> deck();

// Per attribute in the order shape, colour, fill, count: whether the
// three values are all equal or all different.
std::array<bool, 4> breakdown(const Card &a, const Card &b, const Card &c);
bool isTriple(const Card &a, const Card &b, const Card &c);
// The first triple in board order (i < j < k), or none.
std::optional<std::array<int, 3>> findTriple(const QList<Card> &board);
// Twelve cards of the shuffled deck, drawn again (at most 100 more times)
// while they hold no triple.
QList<Card> drawBoard(RandomSource &random);

constexpr int kBoard = 12;
constexpr int kRightMs = 700;
constexpr int kWrongMs = 2500;

class Engine {
public:
    enum class Feedback { None, Right, Wrong };

    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random) : m_play(&timers, clock), m_random(random) {}
    void start(int rounds, std::function<void()> changed, std::function<void()> finished);
    void cancel() { m_play.cancel(); }
    // A tap on board position i: a selected card is let go; a fourth card
    // does nothing; the third is judged. False when nothing changed.
    bool tap(int i, qint64 atMs);

    bool running() const { return m_play.running(); }
    int round() const { return m_round; }
    int rounds() const { return m_rounds; }
    const QList<Card> &board() const { return m_board; }
    const QList<int> &selection() const { return m_selection; }
    Feedback feedback() const { return m_feedback; }
    const std::array<bool, 4> &lastBreakdown() const { return m_breakdown; }
    int hits() const { return m_hits; }
    int errors() const { return m_errors; }
    double elapsedSeconds() const { return m_play.elapsedSeconds(); }
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void newRound();
    ChoicePlay m_play;
    RandomSource &m_random;
    int m_rounds = 6, m_round = 0;
    QList<Card> m_board;
    QList<int> m_selection;
    Feedback m_feedback = Feedback::None;
    std::array<bool, 4> m_breakdown{};
    int m_hits = 0, m_errors = 0;
    QList<rt::TrialRow> m_log;
};

// max(0, 200 hits − 50 errors − ⌊elapsed⌋).
int score(int hits, int errors, double elapsedSeconds);

} // namespace kelvara::triples
