#pragma once
// Visual search: a dark board of small bar shapes (T, L, Γ and +) at right
// angles; each round the player finds every copy of the round's target
// shape. Rounds add items and, every third, a target. Positions are kept as
// fractions of the board, so a board that changes size keeps them. QtCore
// only.
#include "core/choiceplay.h"
#include <QList>
#include <QPointF>
#include <QString>

namespace kelvara::vsearch {

enum class Shape { T, L, G, Plus };
constexpr int kShapes = 4;
QString shapeId(Shape s); // "T", "L", "G", "plus"

constexpr int kMaxItems = 96;
constexpr int kRightPauseMs = 500;
constexpr int kWrongBlockMs = 450;

struct Level {
    int items = 0;
    int targets = 0;
};
// items = min(96, base + (ℓ − 1) step); targets = min(most, 1 + ⌊(ℓ − 1) / 3⌋),
// with easy 18/3/2, medium 28/5/3, hard 40/7/4. An unknown difficulty reads
// as medium.
Level level(const QString &difficulty, int round);
bool isDifficulty(const QString &difficulty);

struct Item {
    QPointF at;       // centre, as a fraction of the board side
    int rotation = 0; // 0, 90, 180 or 270
    Shape shape = Shape::T;
    bool target = false;
    bool found = false;
};

// A round's board: the ⌈√n⌉ columns and ⌈n / c⌉ rows of cells shuffled, the
// first n used, each item jittered by up to 15 % of its cell; the targets at
// the first `targets` of a shuffled 0 … n − 1, the others one of the three
// other shapes.
QList<Item> layout(int n, int targets, Shape target, RandomSource &random);

class Engine {
public:
    enum class Feedback { None, Right, Wrong };

    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets = nullptr);
    ~Engine();
    void start(const QString &difficulty, int rounds, std::function<void()> changed, std::function<void()> finished);
    void cancel();
    // A tap on item i at `atMs`; false when not taken (feedback showing,
    // a found item, off the list).
    bool tap(int i, qint64 atMs);

    bool running() const { return m_play.running(); }
    int round() const { return m_round; }
    int rounds() const { return m_rounds; }
    Shape target() const { return m_target; }
    int targets() const { return m_level.targets; }
    int found() const { return m_found; }
    const QList<Item> &items() const { return m_items; }
    Feedback feedback() const { return m_feedback; }
    int hits() const { return m_hits; }
    int errors() const { return m_errors; }
    const QList<qint64> &roundTimes() const { return m_roundTimes; }
    // The time since the round's onset (its end, once complete).
    double roundSeconds() const;
    // The mean round time in ms, rounded (0 before any round).
    qint64 meanRoundMs() const;
    double elapsedSeconds() const { return m_play.elapsedSeconds(); }
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void beginRound();
    MonotonicClock &m_clock;
    ChoicePlay m_play;
    RandomSource &m_random;
    OnsetMark m_onset;
    QString m_difficulty;
    int m_rounds = 0, m_round = 0;
    Level m_level;
    Shape m_target = Shape::T;
    int m_found = 0, m_hits = 0, m_errors = 0;
    qint64 m_startMs = 0;
    qint64 m_doneMs = -1; // the round's last target, or −1
    Feedback m_feedback = Feedback::None;
    QList<Item> m_items;
    QList<qint64> m_roundTimes;
    QList<rt::TrialRow> m_log;
};

// max(0, round(100 hits − 50 errors − 0.05 m)), m the mean round time in ms.
int score(int hits, int errors, qint64 meanRoundMs);

} // namespace kelvara::vsearch
