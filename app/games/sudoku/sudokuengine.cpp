#include "sudokuengine.h"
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
bool fillFrom(Grid &grid, const Geometry &g, bool diagonal, RandomSource &random)
{
    const int cell = int(grid.indexOf(0));
    if (cell < 0)
        return true;
    QList<int> digits;
    for (int v = 1; v <= g.n; ++v)
        digits.append(v);
    random.shuffle(digits);
    for (int v : std::as_const(digits))
        if (canPlace(grid, g, diagonal, cell / g.n, cell % g.n, v)) {
            grid[cell] = v;
            if (fillFrom(grid, g, diagonal, random))
                return true;
        }
    grid[cell] = 0;
    return false;
}
} // namespace

Grid fill(const Geometry &g, bool diagonal, RandomSource &random)
{
    Grid grid(g.n * g.n, 0);
    fillFrom(grid, g, diagonal, random);
    return grid;
}

Puzzle makePuzzle(const BoardSetup &setup, RandomSource &random)
{
    const Geometry g = geometry(setup.size);
    Puzzle p;
    p.solution = fill(g, setup.diagonal, random);
    p.given = p.solution;
    QList<int> cells;
    for (int i = 0; i < g.n * g.n; ++i)
        cells.append(i);
    random.shuffle(cells);
    for (int i = 0; i < std::min<qsizetype>(setup.blanks, cells.size()); ++i)
        p.given[cells[i]] = 0;
    return p;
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

} // namespace kelvara::sudoku
