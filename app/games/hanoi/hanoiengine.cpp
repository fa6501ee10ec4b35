#include "hanoiengine.h"
#include "core/progressseams.h"
#include <algorithm>

namespace kelvara::hanoi {

int optimalMoves(int discs) { return (1 << discs) - 1; }

bool legal(const pegs::Pegs &pegs, int from, int to)
{
    return !pegs[from].isEmpty() && (pegs[to].isEmpty() || pegs[to].last() > pegs[from].last());
}

static pegs::Pegs tower(int discs, int peg)
{
    pegs::Pegs p;
    for (int d = discs; d >= 1; --d)
        p[peg].append(d);
    return p;
}

pegs::Search solve(const pegs::Pegs &from, int discs)
{
    // 3^6 arrangements at most: the search always reaches the goal.
    return pegs::shortest(from, tower(discs, 2), legal, optimalMoves(kMaxDiscs) * 3);
}

void Engine::start(int discs)
{
    m_discs = std::clamp(discs, kMinDiscs, kMaxDiscs);
    m_pegs = tower(m_discs, 0);
    m_selected = -1;
    m_moves = 0;
    m_errors = 0;
    m_startMs = m_lastMs = m_clock.nowMs();
    m_endMs = 0;
    m_running = true;
    m_solved = false;
    m_log.clear();
}

Engine::Tap Engine::tap(int peg, qint64 atMs)
{
    if (!m_running || peg < 0 || peg > 2)
        return Tap::Ignored;
    if (m_selected < 0) {
        if (m_pegs[peg].isEmpty())
            return Tap::Ignored;
        m_selected = peg;
        return Tap::Selected;
    }
    const int from = m_selected;
    m_selected = -1;
    if (from == peg)
        return Tap::Deselected;
    const bool ok = legal(m_pegs, from, peg);
    rt::TrialRow row;
    row.trial = int(m_log.size()) + 1;
    row.condition = QStringLiteral("move");
    row.stimulus = QStringLiteral("%1>%2").arg(from + 1).arg(peg + 1);
    row.response = QString::number(m_pegs[from].last());
    row.correct = ok;
    row.onsetMs = m_lastMs - m_startMs;
    row.rtMs = double(std::max<qint64>(0, atMs - m_lastMs));
    row.outcome = ok ? QStringLiteral("moved") : QStringLiteral("refused");
    m_log.append(row);
    m_lastMs = std::max(m_lastMs, atMs);
    if (!ok) {
        ++m_errors;
        return Tap::Illegal;
    }
    m_pegs = pegs::applied(m_pegs, {from, peg});
    ++m_moves;
    // Only the right peg ends the puzzle.
    if (m_pegs[2].size() == m_discs) {
        m_running = false;
        m_solved = true;
        m_endMs = m_clock.nowMs();
        return Tap::Solved;
    }
    return Tap::Moved;
}

double Engine::elapsedSeconds() const
{
    if (m_running)
        return double(m_clock.nowMs() - m_startMs) / 1000.0;
    return m_solved ? double(m_endMs - m_startMs) / 1000.0 : 0.0;
}

double Engine::score() const
{
    return std::max(0.0, roundHalfUp(1000.0 - 50.0 * (m_moves - optimalMoves(m_discs)) - elapsedSeconds()));
}

GameRecord Engine::record() const
{
    GameRecord r;
    r.score = score();
    r.timeSeconds = elapsedSeconds();
    r.difficulty = QStringLiteral("%1 discs").arg(m_discs);
    r.mode = QStringLiteral("classic");
    r.errors = m_errors;
    r.details = QJsonObject{{QStringLiteral("moves"), m_moves}, {QStringLiteral("optimal"), optimalMoves(m_discs)}};
    return r;
}

} // namespace kelvara::hanoi
