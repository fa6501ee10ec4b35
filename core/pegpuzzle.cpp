/*
 * Lists, applies and searches moves on three pegs, and turns taps into moves. shortest() builds
 * each level by feeding legalMoves() through applied() and recognises arrangements by their key().
 * The tap helpers work apart from the search: pick() changes the caller's selection, and nextTap()
 * tells which peg to feed it.
 */
#include "pegpuzzle.h"
#include <QHash>
#include <QSet>

namespace kelvara::pegs {

QList<Move> legalMoves(const Pegs &pegs, const Rule &rule)
{
    QList<Move> out;
    for (int from = 0; from < 3; ++from)
        for (int to = 0; to < 3; ++to)
            if (from != to && !pegs[from].isEmpty() && rule(pegs, from, to))
                out.append({from, to});
    return out;
}

Pegs applied(Pegs pegs, Move move)
{
    pegs[move.to].append(pegs[move.from].takeLast());
    return pegs;
}

// Pegs {3, 2}, {} and {1} give "3.2.||1."; the dot after each piece keeps 1, 2 apart from 12.
QString key(const Pegs &pegs)
{
    QString k;
    for (int p = 0; p < 3; ++p) {
        if (p)
            k += u'|';
        for (int piece : pegs[p])
            k += QString::number(piece) + u'.';
    }
    return k;
}

Search shortest(const Pegs &start, const Pegs &goal, const Rule &rule, int maxDepth)
{
    Search result;
    const QString goalKey = key(goal);
    if (key(start) == goalKey) {
        result.moves = 0;
        return result;
    }
    // Each arrangement of the frontier carries the first move that led to it.
    QList<QPair<Pegs, Move>> frontier;
    // Arrangements are marked when queued, not when expanded, so each enters one level only, its
    // shallowest, and undoing a move leads nowhere new.
    QSet<QString> seen{key(start)};
    for (const Move &m : legalMoves(start, rule)) {
        const Pegs next = applied(start, m);
        if (!seen.contains(key(next))) {
            seen.insert(key(next));
            frontier.append({next, m});
        }
    }
    for (int depth = 1; depth <= maxDepth && !frontier.isEmpty(); ++depth) {
        result.levels = depth;
        for (const auto &[pegs, first] : frontier)
            if (key(pegs) == goalKey) {
                result.moves = depth;
                result.first = first;
                return result;
            }
        QList<QPair<Pegs, Move>> next;
        for (const auto &[pegs, first] : frontier)
            for (const Move &m : legalMoves(pegs, rule)) {
                const Pegs after = applied(pegs, m);
                const QString k = key(after);
                if (!seen.contains(k)) {
                    seen.insert(k);
                    next.append({after, first});
                }
            }
        frontier = std::move(next);
    }
    return result;
}

Tap pick(const Pegs &pegs, int &selected, int peg, Move &move)
{
    if (peg < 0 || peg > 2)
        return Tap::Ignored;
    if (selected < 0) {
        if (pegs[peg].isEmpty())
            return Tap::Ignored;
        selected = peg;
        return Tap::Selected;
    }
    // Written before the selection is cleared, and also when the same peg is tapped again, so
    // `move` holds a real move only on Moved.
    move = {selected, peg};
    selected = -1;
    return move.from == peg ? Tap::Deselected : Tap::Moved;
}

// For the move 0 to 2: nothing selected gives 0, a selected 0 gives 2, and a wrong 1 gives 1,
// which pick() then puts down.
int nextTap(int selected, const Move &move)
{
    if (selected < 0)
        return move.from;
    return selected == move.from ? move.to : selected;
}

} // namespace kelvara::pegs
