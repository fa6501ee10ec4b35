/*
 * Keeps one puzzle's pegs, counts and move log. start() must come first, since tap() ignores taps
 * while the play isn't running. A source tap and a target tap make one attempt, which is logged
 * whether it is legal or refused, and the play ends when the right peg holds every disc.
 */
#include "hanoiengine.h"
#include "core/progressseams.h"
#include <algorithm>

namespace kelvara::hanoi {

int optimalMoves(int discs) { return (1 << discs) - 1; }

// The source is tested first because last() needs a non-empty list.
bool legal(const pegs::Pegs &pegs, int from, int to)
{
    return !pegs[from].isEmpty() && (pegs[to].isEmpty() || pegs[to].last() > pegs[from].last());
}

// Discs go in from largest to smallest, so last() is the top one: three discs give {3, 2, 1}.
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
    m_solved = false;
    m_play.start();
    m_log.clear();
}

Engine::Tap Engine::tap(int peg, qint64 atMs)
{
    if (!m_play.running())
        return Tap::Ignored;
    pegs::Move move;
    // Anything but a full source and target pair returns here, before it is counted or logged.
    if (const Tap t = pegs::pick(m_pegs, m_selected, peg, move); t != Tap::Moved)
        return t;
    const int from = move.from;
    const bool ok = legal(m_pegs, from, peg);
    rt::TrialRow row;
    row.trial = int(m_log.size()) + 1;
    row.condition = QStringLiteral("move");
    row.stimulus = QStringLiteral("%1>%2").arg(from + 1).arg(peg + 1);
    // Read before the move is applied, while the disc is still on its source peg.
    row.response = QString::number(m_pegs[from].last());
    row.correct = ok;
    row.outcome = ok ? QStringLiteral("moved") : QStringLiteral("refused");
    m_play.stamp(row, atMs);
    m_play.readyAfter(atMs);
    m_log.append(row);
    if (!ok) {
        // A refused move adds an error but no move, so score() charges only the time it took.
        ++m_errors;
        return Tap::Refused;
    }
    m_pegs = pegs::applied(m_pegs, {from, peg});
    ++m_moves;
    // Only the right peg ends the puzzle.
    if (m_pegs[2].size() == m_discs) {
        m_solved = true;
        m_play.end();
        return Tap::Solved;
    }
    return Tap::Moved;
}

double Engine::score() const
{
    // Four discs need 15 moves; 20 moves in 30 seconds give 1000 - 250 - 30 = 720. The score stops
    // at 0.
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
