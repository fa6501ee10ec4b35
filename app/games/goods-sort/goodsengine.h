#pragma once
// The goods sort: nine cells on three shelves, each holding up to three
// goods; a good moves from cell to cell, three alike in one cell vanish,
// and a level is cleared when the shelves are empty. The goods sets, the
// levels' shapes, the deals and the play of one level. QtCore only.
#include "core/seams.h"
#include <QList>
#include <QString>
#include <functional>

namespace kelvara::goods {

constexpr int kCells = 9;
constexpr int kCellSize = 3;
constexpr int kPictures = 23;

struct GoodsSet {
    QString key;
    QString nameKey;
    QString icon;
    QList<int> pool; // picture indices
};
// drinks, food, toys, mix, in this order.
const QList<GoodsSet> &sets();
// The set of that key; an unknown key gives drinks.
const GoodsSet &setByKey(const QString &key);

struct LevelShape {
    int kinds = 3;
    int spare = 6;
    int filled = 3;
};
// kinds min(P, 7, 3 + ⌊L/2⌋); spare cells max(2, min(max(2, 6 − ⌊(L − 1)/3⌋),
// 9 − kinds)); filled cells max(kinds, 9 − spare).
LevelShape levelShape(int level, int poolSize);
// easy below 5, medium below 10, hard from 10.
QString difficultyFor(int level);
// The points of a cleared level: max(50, 300 − 4 × moves).
int clearPoints(int moves);
constexpr int kVanishPoints = 50;

using Cells = QList<QList<int>>; // kCells lists of goods, left to right

// Deals `goods` round-robin into the first `cellCount` cells (skipping
// full ones), then shuffles the nine cells' places; up to `attempts`
// deals, the first with no cell of three alike (else the last).
Cells deal(QList<int> goods, int cellCount, int attempts, RandomSource &random);
// A level's deal from a pool: the first `kinds` goods of the shuffled
// pool, three of each, over the filled cells (80 attempts).
Cells dealLevel(QList<int> pool, int level, RandomSource &random);
// Whether a cell holds three alike.
bool complete(const QList<int> &cell);

class Engine {
public:
    struct Selection {
        int cell = -1;
        int pos = -1;
        bool operator==(const Selection &) const = default;
    };
    explicit Engine(TimerHost &timers) : m_timers(timers) {}
    ~Engine() { cancel(); }
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;

    // `vanished` gets the cells emptied by one move or shuffle (never 0);
    // `cleared` runs 350 ms after the shelves are empty.
    void start(Cells cells, std::function<void()> changed, std::function<void(int)> vanished,
               std::function<void()> cleared);
    void cancel();

    // A tap on a good, or on the empty part of a cell (pos −1).
    void tap(int cell, int pos);
    // Moves the good at (cell, pos) to `to`: false (the selection clears)
    // when `to` is full, the same cell, or the good is not there.
    bool move(int cell, int pos, int to);
    // All goods on the board dealt again over min(7, max(1, ⌈n/3⌉)) cells
    // (60 attempts); three alike that this leaves vanish as after a move.
    void shuffle(RandomSource &random);

    const Cells &cells() const { return m_cells; }
    Selection selection() const { return m_selection; }
    int moves() const { return m_moves; }
    // Points of vanished cells in this level.
    int vanishPoints() const { return m_vanishPoints; }
    int goodsLeft() const;
    bool running() const { return m_running; }
    bool clearing() const { return m_clearing; }

private:
    // Empties every cell of three alike until none is left.
    void vanish();
    void changed() const
    {
        if (m_changed)
            m_changed();
    }
    TimerHost &m_timers;
    int m_clearTimer = -1;
    Cells m_cells;
    Selection m_selection;
    int m_moves = 0;
    int m_vanishPoints = 0;
    bool m_running = false;
    bool m_clearing = false;
    std::function<void()> m_changed;
    std::function<void(int)> m_vanished;
    std::function<void()> m_cleared;
};

} // namespace kelvara::goods
