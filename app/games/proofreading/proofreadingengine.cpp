#include "proofreadingengine.h"
#include "data/scripts.h"

namespace kelvara::proofreading {

QStringList characters(const QString &script)
{
    if (script == QLatin1String("digits"))
        return QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    const data::Script *s = data::scriptById(script);
    return s ? s->chars : QStringList();
}

Grid draw(const QStringList &chars, int rows, int cols, RandomSource &random)
{
    Grid g;
    g.rows = rows;
    g.cols = std::max(1, cols);
    const int n = int(chars.size());
    if (n < 2 || rows <= 0 || cols <= 0)
        return g;
    for (int attempt = 1;; ++attempt) {
        g.cells.clear();
        g.targets.clear();
        for (int i = 0; i < rows * cols; ++i)
            g.cells.append(chars[random.index(n)]);
        // The second target: uniform over the characters but the first.
        const int first = random.index(n);
        g.first = chars[first];
        g.second = chars[(first + 1 + random.index(n - 1)) % n];
        for (int i = 0; i < g.cells.size(); ++i)
            if (g.cells[i] == g.first || g.cells[i] == g.second)
                g.targets.append(i);
        if (!g.targets.isEmpty())
            return g;
        if (attempt >= kMaxDraws) {
            const int cell = random.index(int(g.cells.size()));
            g.cells[cell] = g.first;
            g.targets.append(cell);
            return g;
        }
    }
}

void Engine::start(Grid grid, std::function<void()> changed, std::function<void()> finished)
{
    cancel();
    m_grid = std::move(grid);
    m_found.clear();
    m_errors = 0;
    m_log.clear();
    m_play.start(std::move(changed), std::move(finished));
}

void Engine::cancel()
{
    if (m_flashTimer)
        m_timers.cancel(m_flashTimer);
    m_flashTimer = 0;
    m_flash = -1;
    m_play.cancel();
}

Engine::Tap Engine::tap(int cell, qint64 atMs)
{
    if (!m_play.running() || cell < 0 || cell >= m_grid.cells.size() || m_found.contains(cell))
        return Tap::Ignored;
    const bool target = m_grid.targets.contains(cell);
    rt::TrialRow row;
    row.trial = int(m_log.size()) + 1;
    // The cell as row,column (from 1), what it holds and the two targets.
    row.condition = target ? QStringLiteral("target") : QStringLiteral("other");
    row.stimulus = QStringLiteral("%1,%2").arg(cell / m_grid.cols + 1).arg(cell % m_grid.cols + 1);
    row.correctResponse = m_grid.first + QLatin1Char(' ') + m_grid.second;
    row.response = m_grid.cells[cell];
    row.correct = target;
    m_play.stamp(row, atMs);
    m_play.readyAfter(atMs);
    m_log.append(row);
    if (!target) {
        ++m_errors;
        // A later flash replaces an earlier one; each clears only its own.
        if (m_flashTimer)
            m_timers.cancel(m_flashTimer);
        m_flash = cell;
        m_flashTimer = m_timers.singleShot(kFlashMs, [this, cell] {
            m_flashTimer = 0;
            if (m_flash == cell) {
                m_flash = -1;
                m_play.changed();
            }
        });
        m_play.changed();
        return Tap::Wrong;
    }
    m_found.insert(cell);
    if (m_found.size() == m_grid.targets.size()) {
        if (m_flashTimer)
            m_timers.cancel(m_flashTimer);
        m_flashTimer = 0;
        m_flash = -1;
        m_play.end();
    } else {
        m_play.changed();
    }
    return Tap::Found;
}

} // namespace kelvara::proofreading
