/*
 * Builds the boards of the goods sort and plays one level on them. A level number and a pool give
 * a shape, the shape gives three of each kind, and these are dealt into cells. The engine takes
 * such a board in its start method; taps choose a good and lead to moves, and both moves and
 * shuffles end in the same vanishing step. That step awards points, reports changes and, once the
 * board is empty, sets the timer that ends the level.
 */
#include "goodsengine.h"
#include <algorithm>

namespace kelvara::goods {

const QList<GoodsSet> &sets()
{
    static const QList<GoodsSet> all = [] {
        QList<int> every;
        for (int i = 0; i < kPictures; ++i)
            every.append(i);
        return QList<GoodsSet>{
            {QStringLiteral("drinks"),
             QStringLiteral("goodsSetDrinks"),
             QStringLiteral("wine"),
             {0, 1, 4, 12, 13, 2, 5, 3}},
            {QStringLiteral("food"), QStringLiteral("goodsSetFood"), QStringLiteral("fast-food"), {6, 7, 8, 9, 10, 11}},
            {QStringLiteral("toys"),
             QStringLiteral("goodsSetToys"),
             QStringLiteral("happy"),
             {14, 15, 16, 17, 18, 19, 20, 21, 22}},
            {QStringLiteral("mix"), QStringLiteral("goodsSetMix"), QStringLiteral("apps"), every},
        };
    }();
    return all;
}

const GoodsSet &setByKey(const QString &key)
{
    for (const GoodsSet &s : sets())
        if (s.key == key)
            return s;
    return sets().first();
}

// Level 1 with 23 pictures gives 3 kinds, 6 spare and 3 filled cells; level 10 gives 7, 2 and 7. A
// small pool can leave gaps: 6 pictures at level 13 give 18 goods over 7 cells, three places short
// of full.
LevelShape levelShape(int level, int poolSize)
{
    const int l = std::max(1, level);
    LevelShape s;
    s.kinds = std::max(1, std::min({poolSize, 7, 3 + l / 2}));
    s.spare = std::max(2, std::min(std::max(2, 6 - (l - 1) / 3), kCells - s.kinds));
    s.filled = std::max(s.kinds, kCells - s.spare);
    return s;
}

QString difficultyFor(int level)
{
    return level < 5 ? QStringLiteral("easy") : level < 10 ? QStringLiteral("medium") : QStringLiteral("hard");
}

// The floor is reached at 63 moves, where 300 - 252 = 48 becomes 50.
int clearPoints(int moves) { return std::max(50, 300 - 4 * moves); }

// The size is tested first, so the three indices are read only when they exist.
bool complete(const QList<int> &cell) { return cell.size() == kCellSize && cell[0] == cell[1] && cell[1] == cell[2]; }

Cells deal(QList<int> goods, int cellCount, int attempts, RandomSource &random)
{
    // The cells used hold every good (at most nine cells' worth is dealt).
    goods = goods.mid(0, kCells * kCellSize);
    // The count is raised until the goods fit, or the search for a cell with room below would
    // never end: 10 goods asked into 2 cells get 4.
    const int count = std::clamp(std::max(cellCount, int(goods.size() + kCellSize - 1) / kCellSize), 1, kCells);
    Cells cells;
    for (int attempt = 0; attempt < std::max(1, attempts); ++attempt) {
        random.shuffle(goods);
        cells = Cells(kCells);
        int next = 0;
        for (int good : std::as_const(goods)) {
            while (cells[next % count].size() >= kCellSize)
                ++next;
            cells[next % count].append(good);
            ++next;
        }
        // Only the first cells were filled, so this spreads the empty ones over the shelves.
        random.shuffle(cells);
        if (std::none_of(cells.begin(), cells.end(), complete))
            break;
    }
    return cells;
}

Cells dealLevel(QList<int> pool, int level, RandomSource &random)
{
    if (pool.isEmpty())
        pool = sets().first().pool;
    const LevelShape shape = levelShape(level, int(pool.size()));
    random.shuffle(pool);
    QList<int> goods;
    // The number of kinds never exceeds the pool's size, so the index stays in range. Three of
    // each kind let the board be emptied completely.
    for (int k = 0; k < shape.kinds; ++k)
        goods << pool[k] << pool[k] << pool[k];
    return deal(goods, shape.filled, 80, random);
}

void Engine::start(Cells cells, std::function<void()> onChanged, std::function<void(int)> onVanished,
                   std::function<void()> onCleared)
{
    // A clear timer still pending from the previous level would otherwise fire into this one and
    // end it.
    cancel();
    m_cells = std::move(cells);
    // Taps and moves check cell numbers against the fixed count, so a shorter list is padded with
    // empty cells.
    m_cells.resize(kCells);
    m_selection = {};
    m_moves = 0;
    m_vanishPoints = 0;
    m_running = true;
    m_clearing = false;
    m_changed = std::move(onChanged);
    m_vanished = std::move(onVanished);
    m_cleared = std::move(onCleared);
    changed();
}

// The destructor calls this too, because the timer's callback uses the engine and must not outlive
// it.
void Engine::cancel()
{
    if (m_clearTimer >= 0)
        m_timers.cancel(m_clearTimer);
    m_clearTimer = -1;
    m_running = false;
}

int Engine::goodsLeft() const
{
    int n = 0;
    for (const QList<int> &c : m_cells)
        n += int(c.size());
    return n;
}

void Engine::tap(int cell, int pos)
{
    if (!m_running || m_clearing || cell < 0 || cell >= kCells)
        return;
    const bool onGood = pos >= 0 && pos < m_cells[cell].size();
    if (m_selection.cell < 0) {
        if (onGood)
            m_selection = {cell, pos};
    } else if (m_selection.cell == cell) {
        // The same good again, or the cell's empty part: nothing chosen;
        // another good of the cell: that one.
        m_selection = onGood && pos != m_selection.pos ? Selection{cell, pos} : Selection{};
    } else {
        // The move reports the change itself, so returning here avoids a second report.
        move(m_selection.cell, m_selection.pos, cell);
        return;
    }
    changed();
}

bool Engine::move(int cell, int pos, int to)
{
    if (!m_running || m_clearing)
        return false;
    m_selection = {};
    const bool valid = cell >= 0 && cell < kCells && to >= 0 && to < kCells && cell != to && pos >= 0
                       && pos < m_cells[cell].size() && m_cells[to].size() < kCellSize;
    if (!valid) {
        changed();
        return false;
    }
    // Taking the good out closes the gap, so later goods in that cell shift down one position; the
    // moved good goes to the end of its new cell.
    m_cells[to].append(m_cells[cell].takeAt(pos));
    ++m_moves;
    vanish();
    return true;
}

void Engine::shuffle(RandomSource &random)
{
    if (!m_running || m_clearing)
        return;
    // The chosen position would point at a different good after the deal. A shuffle does not count
    // as a move.
    m_selection = {};
    QList<int> goods;
    for (const QList<int> &c : std::as_const(m_cells))
        goods += c;
    if (!goods.isEmpty()) {
        const int cells = std::min(7, std::max(1, int((goods.size() + 2) / 3)));
        m_cells = deal(goods, cells, 60, random);
    }
    // One kind left (or no deal without three alike): they go at once.
    vanish();
}

void Engine::vanish()
{
    int gone = 0;
    for (bool again = true; again;) {
        again = false;
        for (QList<int> &c : m_cells)
            if (complete(c)) {
                c.clear();
                ++gone;
                again = true;
            }
    }
    // Points and cells are updated before the callback runs, so it reads the new state. Two cells
    // emptied at once give 100.
    m_vanishPoints += kVanishPoints * gone;
    if (gone > 0 && m_vanished)
        m_vanished(gone);
    if (goodsLeft() == 0) {
        // This flag blocks taps, moves and shuffles during the wait, so a second clear timer
        // cannot be set.
        m_clearing = true;
        m_clearTimer = m_timers.singleShot(350, [this] {
            // The timer id and the running flag are reset first, so the callback finds the level
            // already over.
            m_clearTimer = -1;
            m_running = false;
            if (m_cleared)
                m_cleared();
        });
    }
    changed();
}

} // namespace kelvara::goods
