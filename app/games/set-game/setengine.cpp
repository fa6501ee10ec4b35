/*
 * Deals boards of cards, judges each three that are selected and keeps the tallies and the trial
 * log. start() resets these and deals through newRound(); tap() builds the selection and judges it
 * at the third card. The feedback then blocks further taps until a timed callback deals the next
 * board, ends the game or clears the selection. Whether a game is running is known to m_play, so
 * taps are refused until start() has been called.
 */
#include "setengine.h"
#include <cmath>

namespace kelvara::triples {

// The attributes index the tables directly, so each must be 0 to 2. The count is written one
// higher: {2, 2, 2, 2} gives "triangle-open-purple-3".
QString cardId(const Card &c)
{
    static const char *const shapes[] = {"circle", "square", "triangle"};
    static const char *const fills[] = {"solid", "striped", "open"};
    static const char *const colours[] = {"red", "green", "purple"};
    return QStringLiteral("%1-%2-%3-%4")
        .arg(QLatin1String(shapes[c.shape]), QLatin1String(fills[c.fill]), QLatin1String(colours[c.colour]))
        .arg(c.count + 1);
}

QList<Card> deck()
{
    QList<Card> out;
    for (int s = 0; s < 3; ++s)
        for (int f = 0; f < 3; ++f)
            for (int c = 0; c < 3; ++c)
                for (int n = 0; n < 3; ++n)
                    out.append({s, f, c, n});
    return out;
}

namespace {
// False exactly when two values match and the third differs: 0, 0, 1 fails, while 1, 1, 1 and 0,
// 1, 2 pass.
bool sameOrAllDifferent(int a, int b, int c) { return (a == b && b == c) || (a != b && b != c && a != c); }
} // namespace

std::array<bool, 4> breakdown(const Card &a, const Card &b, const Card &c)
{
    return {sameOrAllDifferent(a.shape, b.shape, c.shape), sameOrAllDifferent(a.colour, b.colour, c.colour),
            sameOrAllDifferent(a.fill, b.fill, c.fill), sameOrAllDifferent(a.count, b.count, c.count)};
}

bool isTriple(const Card &a, const Card &b, const Card &c)
{
    const auto r = breakdown(a, b, c);
    return r[0] && r[1] && r[2] && r[3];
}

std::optional<std::array<int, 3>> findTriple(const QList<Card> &board)
{
    for (int i = 0; i < board.size(); ++i)
        for (int j = i + 1; j < board.size(); ++j)
            for (int k = j + 1; k < board.size(); ++k)
                if (isTriple(board[i], board[j], board[k]))
                    return std::array<int, 3>{i, j, k};
    return std::nullopt;
}

QList<Card> drawBoard(RandomSource &random)
{
    QList<Card> board;
    for (int attempt = 0; attempt <= 100; ++attempt) {
        QList<Card> cards = deck();
        random.shuffle(cards);
        board = cards.mid(0, kBoard);
        if (findTriple(board))
            break;
    }
    // After 101 draws without a triple the last board is returned as it is, so a caller still has
    // to check what findTriple() gives.
    return board;
}

void Engine::start(int rounds, std::function<void()> changed, std::function<void()> finished)
{
    m_rounds = std::max(1, rounds);
    m_round = 0;
    m_hits = m_errors = 0;
    m_log.clear();
    // The callbacks must be handed over before newRound(), which already reports a change.
    m_play.start(std::move(changed), std::move(finished));
    newRound();
}

void Engine::newRound()
{
    ++m_round;
    m_board = drawBoard(m_random);
    m_selection.clear();
    m_feedback = Feedback::None;
    m_play.ready();
    m_play.changed();
}

bool Engine::tap(int i, qint64 atMs)
{
    // Refusing taps during feedback keeps the judged cards selected until the timer clears them or
    // deals anew.
    if (!m_play.running() || m_feedback != Feedback::None || i < 0 || i >= m_board.size())
        return false;
    if (m_selection.contains(i)) {
        m_selection.removeAll(i);
        m_play.changed();
        return true;
    }
    if (m_selection.size() >= 3)
        return false;
    m_selection.append(i);
    if (m_selection.size() < 3) {
        m_play.changed();
        return true;
    }
    const Card &a = m_board[m_selection[0]], &b = m_board[m_selection[1]], &c = m_board[m_selection[2]];
    const bool triple = isTriple(a, b, c);
    m_breakdown = breakdown(a, b, c);
    rt::TrialRow row;
    // Rows count judged selections, not rounds: a miss and then a hit on the first board give
    // trials 1 and 2, both under "round 1".
    row.trial = int(m_log.size()) + 1;
    row.condition = QStringLiteral("round %1").arg(m_round);
    row.stimulus = cardId(a) + QLatin1Char(' ') + cardId(b) + QLatin1Char(' ') + cardId(c);
    row.correctResponse = QStringLiteral("triple");
    row.response = triple ? QStringLiteral("triple") : QStringLiteral("not a triple");
    row.correct = triple;
    m_play.stamp(row, atMs);
    m_play.readyAfter(atMs);
    m_log.append(row);
    if (triple) {
        ++m_hits;
        m_feedback = Feedback::Right;
        // A hit is the only way to the next round, so a finished game has as many hits as rounds.
        m_play.after(kRightMs, [this] {
            if (m_round >= m_rounds)
                m_play.end();
            else
                newRound();
        });
    } else {
        // The same board stays; the breakdown shows meanwhile.
        ++m_errors;
        m_feedback = Feedback::Wrong;
        m_play.after(kWrongMs, [this] {
            m_selection.clear();
            m_feedback = Feedback::None;
            m_play.changed();
        });
    }
    m_play.changed();
    return true;
}

int score(int hits, int errors, double elapsedSeconds)
{
    // Part seconds cost nothing: 2 hits, 1 error and 3.9 s give 400 - 50 - 3 = 347.
    return std::max(0, 200 * hits - 50 * errors - int(std::floor(elapsedSeconds)));
}

} // namespace kelvara::triples
