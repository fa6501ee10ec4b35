#pragma once
// Spot the difference: two scenes of fourteen pictures one above the
// other; the lower one differs in k pictures (swapped, resized or turned)
// and the player taps each difference there, for eight rounds. Scenes are
// laid out on a 440 × 340 plan that the screen scales to its size. QtCore
// only.
#include "core/choiceplay.h"
#include <QList>
#include <QPointF>
#include <QSet>

namespace kelvara::spot {

constexpr double kSceneWidth = 440;
constexpr double kSceneHeight = 340;
constexpr int kItems = 14;
constexpr int kRounds = 8;
constexpr int kPictures = 12;
constexpr int kNextRoundMs = 600;

struct Item {
    int picture = 0;
    QPointF at; // centre on the plan
    double size = 0;
    int rotation = 0;
    bool operator==(const Item &) const = default;
};

struct Round {
    QList<Item> upper, lower;
    QList<int> changed; // the differences' indices
};

// The upper scene: columns max(1, round(√(n W / H))), rows ⌈n / c⌉; the
// cells shuffled and the first n used; a picture of size max(30, min(56,
// a − 16)) jittered by up to max(0, (a − size) / 2 − 6) in its cell.
QList<Item> layout(int n, double width, double height, RandomSource &random);
// Two pictures overlap when their centres are nearer than the mean of
// their sizes plus 8.
bool overlap(const Item &a, const Item &b);
// Alters item i of `scene`: the kind `firstKind` (0 swap, 1 resize by 16,
// 2 turn by 90 or 180), else swap, resize, turn in that order, whichever
// applies first (a resize that would overlap another picture does not).
// Returns the kind applied.
int change(QList<Item> &scene, int i, int firstKind, RandomSource &random);
// A round with k differences: the items shuffled and the first k altered,
// each by a kind drawn from swap, resize and turn, then the others in that
// order until one applies (a resize that would overlap does not).
Round makeRound(int k, RandomSource &random);
// The picture of `items` nearest to `p` within max(size / 2 + 16, 28), or −1.
int pictureAt(const QList<Item> &items, QPointF p);

class Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random) : m_play(&timers, clock), m_random(random) {}
    void start(int k, std::function<void()> changed, std::function<void()> finished);
    void cancel() { m_play.cancel(); }
    // A tap on the lower scene at `p` (plan coordinates): true when it
    // touched a picture that counted (a new difference, or an error).
    bool tap(QPointF p, qint64 atMs);

    bool running() const { return m_play.running(); }
    int round() const { return m_round; }
    int differences() const { return m_k; }
    const Round &current() const { return m_current; }
    const QSet<int> &found() const { return m_found; }
    int hits() const { return m_hits; }
    int errors() const { return m_errors; }
    double elapsedSeconds() const { return m_play.elapsedSeconds(); }
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    void beginRound();
    ChoicePlay m_play;
    RandomSource &m_random;
    int m_k = 3;
    int m_round = 0;
    Round m_current;
    QSet<int> m_found;
    bool m_roundDone = false;
    int m_hits = 0, m_errors = 0;
    QList<rt::TrialRow> m_log;
};

} // namespace kelvara::spot
