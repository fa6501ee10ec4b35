#pragma once
// Puzzles played on three pegs: pieces stacked bottom first, one top piece
// moved at a time under a game's legality rule. The fewest moves between
// two arrangements is found by breadth-first search, which also gives the
// first move of a shortest way (the demonstration plays it).
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace kelvara::pegs {

// Three pegs, each a list of pieces from the bottom up.
using Pegs = std::array<QList<int>, 3>;

struct Move {
    int from = 0;
    int to = 0;
    bool operator==(const Move &) const = default;
};

// What a tap on a peg did.
enum class Tap { Ignored, Selected, Deselected, Moved, Refused, Solved };

// Whether the top piece of `from` may go onto `to` (from is not empty and
// differs from to when asked).
using Rule = std::function<bool(const Pegs &, int from, int to)>;

// The legal moves, from peg 0 to 2 and for each to peg 0 to 2.
QList<Move> legalMoves(const Pegs &pegs, const Rule &rule);
// The arrangement after a move (which the caller knows to be legal).
Pegs applied(Pegs pegs, Move move);
// A text that two arrangements share exactly when they are equal.
QString key(const Pegs &pegs);

struct Search {
    // The fewest moves, when the goal was met within the depth.
    std::optional<int> moves;
    // The first move of one shortest way (none when start is the goal).
    std::optional<Move> first;
    // How many levels the search went through.
    int levels = 0;
};
// Breadth-first from `start`, at most `maxDepth` levels deep.
Search shortest(const Pegs &start, const Pegs &goal, const Rule &rule, int maxDepth);

// The peg to tap next when playing `move` by taps (source, then target)
// while `selected` is chosen (-1: none): a wrong choice is put down first.
int nextTap(int selected, const Move &move);

// A tap on `peg` while `selected` is chosen (-1: none): an empty peg with
// nothing selected is ignored, a peg with a piece is selected, the
// selected peg tapped again is put down. Otherwise the tap completes a move
// from the selected peg to this one: Moved, with the move in `move`, and
// the selection cleared (the game decides whether the move is legal).
Tap pick(const Pegs &pegs, int &selected, int peg, Move &move);

// A piece dragged from one peg onto another, played as the two taps it
// stands for whatever was selected before: the target tap's result, or
// Ignored when nothing could be taken from the source. The engine has
// tap(peg, atMs) and selected().
template <class Engine> Tap dragByTaps(Engine &engine, int from, int to, qint64 atMs)
{
    if (from == to)
        return Tap::Ignored;
    if (engine.selected() >= 0)
        engine.tap(engine.selected(), atMs); // put the earlier choice down
    return engine.tap(from, atMs) == Tap::Selected ? engine.tap(to, atMs) : Tap::Ignored;
}

} // namespace kelvara::pegs
