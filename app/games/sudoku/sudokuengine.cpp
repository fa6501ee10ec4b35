#include "sudokuengine.h"
#include <QHash>
#include <algorithm>
#include <cmath>

namespace kelvara::sudoku {

Geometry geometry(int size) { return size == 9 ? Geometry{9, 3, 3} : Geometry{6, 2, 3}; }

BoardSetup levelSetup(int level)
{
    const int l = std::max(1, level);
    BoardSetup s;
    s.size = l <= 4 ? 6 : 9;
    s.blanks = s.size == 6 ? std::min(24, 8 + 3 * l) : std::min(58, 34 + 3 * (l - 5));
    s.diagonal = l >= 9;
    s.hints = l <= 4 ? 3 : l <= 8 ? 2 : 1;
    s.base = 1500 + 150 * l;
    s.difficulty = l <= 4 ? QStringLiteral("easy") : l <= 9 ? QStringLiteral("medium") : QStringLiteral("hard");
    return s;
}

bool isDifficulty(const QString &d)
{
    return d == QLatin1String("easy") || d == QLatin1String("medium") || d == QLatin1String("hard");
}

BoardSetup freeSetup(int size, const QString &difficulty)
{
    BoardSetup s;
    s.size = size == 9 ? 9 : 6;
    s.difficulty = isDifficulty(difficulty) ? difficulty : QStringLiteral("medium");
    const int step = s.difficulty == QLatin1String("easy") ? 0 : s.difficulty == QLatin1String("medium") ? 1 : 2;
    s.blanks = s.size == 9 ? QList<int>{36, 46, 54}[step] : QList<int>{12, 18, 24}[step];
    s.diagonal = false;
    s.hints = 3;
    s.base = 2000;
    return s;
}

bool canPlace(const Grid &grid, const Geometry &g, bool diagonal, int r, int c, int v)
{
    const int n = g.n;
    for (int i = 0; i < n; ++i) {
        if ((i != c && grid[r * n + i] == v) || (i != r && grid[i * n + c] == v))
            return false;
    }
    const int br = r / g.blockRows * g.blockRows, bc = c / g.blockCols * g.blockCols;
    for (int i = br; i < br + g.blockRows; ++i)
        for (int j = bc; j < bc + g.blockCols; ++j)
            if ((i != r || j != c) && grid[i * n + j] == v)
                return false;
    if (diagonal) {
        if (r == c)
            for (int i = 0; i < n; ++i)
                if (i != r && grid[i * n + i] == v)
                    return false;
        if (r + c == n - 1)
            for (int i = 0; i < n; ++i)
                if (i != r && grid[i * n + (n - 1 - i)] == v)
                    return false;
    }
    return true;
}

namespace {
// A board with the digits used in every row, column, block and diagonal as
// bit masks: the solution count and the filling search run on it.
struct Board {
    const Geometry &g;
    bool diagonal;
    Grid grid;
    QList<int> rows, cols, blocks;
    int main = 0, anti = 0;
    int found = 0, limit = 2;

    Board(const Grid &start, const Geometry &geo, bool diag, int lim = 2)
        : g(geo), diagonal(diag), grid(start), rows(geo.n, 0), cols(geo.n, 0), blocks(geo.n, 0), limit(lim)
    {
    }
    int block(int r, int c) const { return r / g.blockRows * (g.n / g.blockCols) + c / g.blockCols; }
    int used(int r, int c) const
    {
        int m = rows[r] | cols[c] | blocks[block(r, c)];
        if (diagonal && r == c)
            m |= main;
        if (diagonal && r + c == g.n - 1)
            m |= anti;
        return m;
    }
    void toggle(int r, int c, int v)
    {
        const int bit = 1 << v;
        rows[r] ^= bit;
        cols[c] ^= bit;
        blocks[block(r, c)] ^= bit;
        if (diagonal && r == c)
            main ^= bit;
        if (diagonal && r + c == g.n - 1)
            anti ^= bit;
    }
    // False when the given digits already clash.
    bool load()
    {
        for (int i = 0; i < grid.size(); ++i) {
            const int v = grid[i];
            if (v == 0)
                continue;
            if (v < 1 || v > g.n || (used(i / g.n, i % g.n) & (1 << v)))
                return false;
            toggle(i / g.n, i % g.n, v);
        }
        return true;
    }
    int allDigits() const { return ((1 << (g.n + 1)) - 1) & ~1; }
    void place(int cell, int v)
    {
        grid[cell] = v;
        toggle(cell / g.n, cell % g.n, v);
    }
    void clear(int cell)
    {
        toggle(cell / g.n, cell % g.n, grid[cell]);
        grid[cell] = 0;
    }
    // Whether every empty cell still has a digit it can take.
    bool open() const
    {
        for (int i = 0; i < grid.size(); ++i)
            if (grid[i] == 0 && (allDigits() & ~used(i / g.n, i % g.n)) == 0)
                return false;
        return true;
    }
    // Depth-first over the cells in row order, the digits of each cell in
    // a fresh shuffled order; a digit that leaves some empty cell without
    // a choice is not followed (that branch could only fail).
    bool fill(RandomSource &random)
    {
        const int cell = int(grid.indexOf(0));
        if (cell < 0)
            return true;
        QList<int> digits;
        for (int v = 1; v <= g.n; ++v)
            digits.append(v);
        random.shuffle(digits);
        const int free = allDigits() & ~used(cell / g.n, cell % g.n);
        for (int v : std::as_const(digits)) {
            if (!(free & (1 << v)))
                continue;
            place(cell, v);
            if (open() && fill(random))
                return true;
            clear(cell);
        }
        return false;
    }
    void search()
    {
        // The empty cell with the fewest digits left goes first.
        const int all = allDigits();
        int best = -1, bestFree = 0, bestCount = g.n + 1;
        for (int i = 0; i < grid.size(); ++i) {
            if (grid[i] != 0)
                continue;
            const int free = all & ~used(i / g.n, i % g.n);
            const int count = __builtin_popcount(unsigned(free));
            if (count < bestCount) {
                best = i;
                bestFree = free;
                bestCount = count;
                if (count <= 1)
                    break;
            }
        }
        if (best < 0) {
            ++found;
            return;
        }
        for (int v = 1; v <= g.n && found < limit; ++v) {
            if (!(bestFree & (1 << v)))
                continue;
            place(best, v);
            search();
            clear(best);
        }
    }
};
} // namespace

int countSolutions(const Grid &grid, const Geometry &g, bool diagonal, int limit)
{
    if (grid.size() != g.n * g.n)
        return 0;
    Board board(grid, g, diagonal, std::max(1, limit));
    if (!board.load())
        return 0;
    board.search();
    return board.found;
}

Grid fill(const Geometry &g, bool diagonal, RandomSource &random)
{
    Board board(Grid(g.n * g.n, 0), g, diagonal);
    board.fill(random);
    return board.grid;
}

Puzzle makePuzzle(const BoardSetup &setup, RandomSource &random)
{
    const Geometry g = geometry(setup.size);
    const int want = std::clamp(setup.blanks, 0, g.n * g.n);
    Puzzle best;
    int bestBlanks = -1;
    for (int attempt = 0; attempt < kPuzzleAttempts && bestBlanks < want; ++attempt) {
        Puzzle p;
        p.solution = fill(g, setup.diagonal, random);
        p.given = p.solution;
        QList<int> cells;
        for (int i = 0; i < g.n * g.n; ++i)
            cells.append(i);
        random.shuffle(cells);
        int blanks = 0;
        for (int i = 0; i < cells.size() && blanks < want; ++i) {
            const int cell = cells[i];
            const int v = p.given[cell];
            p.given[cell] = 0;
            // Emptying a cell of a one-solution board can only add
            // solutions: check it still has the one.
            if (countSolutions(p.given, g, setup.diagonal, 2) == 1)
                ++blanks;
            else
                p.given[cell] = v;
        }
        if (blanks > bestBlanks) {
            best = std::move(p);
            bestBlanks = blanks;
        }
    }
    return best;
}

void Engine::start(const BoardSetup &setup, Puzzle puzzle, std::function<void()> changed, std::function<void()> solved,
                   std::function<void()> lost)
{
    m_setup = setup;
    m_geometry = sudoku::geometry(setup.size);
    m_puzzle = std::move(puzzle);
    m_grid = m_puzzle.given;
    m_selected = -1;
    m_mistakes = m_hints = m_backtracks = 0;
    m_over = false;
    m_log.clear();
    m_lost = std::move(lost);
    m_play.start(std::move(changed), std::move(solved));
}

bool Engine::select(int cell)
{
    if (!m_play.running() || cell < 0 || cell >= m_grid.size() || given(cell))
        return false;
    m_selected = cell;
    m_play.changed();
    return true;
}

void Engine::write(int cell, int v, const QString &how, qint64 atMs)
{
    const int before = m_grid[cell];
    m_grid[cell] = v;
    if (before != 0 && before != v)
        ++m_backtracks;
    rt::TrialRow row;
    row.trial = int(m_log.size()) + 1;
    row.condition = how;
    row.stimulus = QStringLiteral("%1,%2").arg(cell / m_geometry.n + 1).arg(cell % m_geometry.n + 1);
    row.correctResponse = QString::number(m_puzzle.solution[cell]);
    row.response = QString::number(v);
    row.correct = v == m_puzzle.solution[cell];
    m_play.stamp(row, atMs);
    m_play.readyAfter(atMs);
    m_log.append(row);
}

Engine::Entry Engine::enter(int v, qint64 atMs)
{
    if (!m_play.running() || m_selected < 0 || v < 0 || v > m_geometry.n)
        return Entry::Ignored;
    write(m_selected, v, QStringLiteral("entry"), atMs);
    if (v == 0) {
        m_play.changed();
        return Entry::Erased;
    }
    if (v != m_puzzle.solution[m_selected]) {
        // Wrong digits stay, marked; the third ends the play.
        if (++m_mistakes >= kLives) {
            m_over = true;
            m_play.cancel();
            m_play.changed();
            if (m_lost)
                m_lost();
            return Entry::Wrong;
        }
        m_play.changed();
        return Entry::Wrong;
    }
    checkSolved();
    return Entry::Placed;
}

bool Engine::hint(qint64 atMs)
{
    if (!m_play.running() || m_selected < 0 || m_hints >= m_setup.hints
        || m_grid[m_selected] == m_puzzle.solution[m_selected])
        return false;
    ++m_hints;
    write(m_selected, m_puzzle.solution[m_selected], QStringLiteral("hint"), atMs);
    // A hint can complete the board as well as a typed digit.
    checkSolved();
    return true;
}

void Engine::checkSolved()
{
    if (m_grid == m_puzzle.solution)
        m_play.end();
    else
        m_play.changed();
}

int score(int base, int mistakes, double elapsedSeconds, int hints)
{
    return std::max(0, int(std::lround(base - 50.0 * mistakes - 2.0 * elapsedSeconds - 50.0 * hints)));
}

int readLevel(const std::optional<QString> &stored)
{
    if (!stored)
        return 1;
    bool ok = false;
    const qlonglong level = stored->toLongLong(&ok);
    if (!ok || level < 1)
        return 1;
    return int(std::min<qlonglong>(level, kMaxLevel));
}

const QStringList &digitStyles()
{
    static const QStringList styles{QStringLiteral("candy"), QStringLiteral("rainbow"), QStringLiteral("pastel"),
                                    QStringLiteral("neon"), QStringLiteral("elegant")};
    return styles;
}

QString defaultStyleForProfile(const QString &profileId)
{
    static const QHash<QString, QString> byProfile{
        {QStringLiteral("kids"), QStringLiteral("rainbow")},
        {QStringLiteral("free"), QStringLiteral("rainbow")},
        {QStringLiteral("students"), QStringLiteral("rainbow")},
        {QStringLiteral("women"), QStringLiteral("pastel")},
        {QStringLiteral("velnora"), QStringLiteral("pastel")},
        {QStringLiteral("seniors"), QStringLiteral("pastel")},
        {QStringLiteral("nzt48"), QStringLiteral("neon")},
        {QStringLiteral("tavrel"), QStringLiteral("neon")},
        {QStringLiteral("drivers"), QStringLiteral("neon")},
        {QStringLiteral("chess"), QStringLiteral("elegant")},
        {QStringLiteral("execs"), QStringLiteral("elegant")},
        {QStringLiteral("polyglot"), QStringLiteral("elegant")},
    };
    return byProfile.value(profileId, QStringLiteral("candy"));
}

QStringList digitsForStyle(const QString &style)
{
    const QString s = digitStyles().contains(style) ? style : QStringLiteral("candy");
    QStringList urls;
    for (int d = 1; d <= 9; ++d)
        urls.append(QStringLiteral("qrc:/images/digits/%1/d%2.svg").arg(s).arg(d));
    return urls;
}

QStringList digitsForProfile(const QString &profileId) { return digitsForStyle(defaultStyleForProfile(profileId)); }

} // namespace kelvara::sudoku
