/*
 * Generates problems by random walks from one fixed arrangement and plays a series of them, move
 * by move. Two taps make a move; it is logged whether it is refused, carried out or solves the
 * problem, and a solve blocks further taps until the feedback timer brings the next problem or
 * ends the play. Selection and move count belong to one problem, while solves, extra moves, errors
 * and the log add up over the play and feed the score and the record.
 */
#include "londonengine.h"
#include <QStringList>
#include <cmath>

namespace kelvara::london {

// Both indices must be 0 to 2, as neither is checked here.
bool legal(const pegs::Pegs &pegs, int from, int to)
{
    return !pegs[from].isEmpty() && pegs[to].size() < kCapacity[to];
}

QString arrangementKey(const pegs::Pegs &pegs)
{
    // An empty peg still adds an empty part, so the separators stay and "RG||B" differs from
    // "RG|B|". The engine compares arrangements by this key.
    QStringList parts;
    for (const auto &peg : pegs) {
        QString s;
        for (int ball : peg)
            s += QLatin1Char(kBalls[ball]);
        parts.append(s);
    }
    return parts.join(u'|');
}

pegs::Pegs startArrangement() { return {QList<int>{0, 1, 2}, {}, {}}; }

int minMoves(const pegs::Pegs &start, const pegs::Pegs &goal)
{
    const pegs::Search s = pegs::shortest(start, goal, legal, kMaxSearchDepth);
    // If no way is found within the depth limit, the search's level count is returned in place of
    // a move count.
    return s.moves ? *s.moves : s.levels;
}

int targetMoves(const QString &difficulty)
{
    if (difficulty == QLatin1String("easy"))
        return 3;
    if (difficulty == QLatin1String("hard"))
        return 7;
    return 5;
}

Problem generate(const QString &difficulty, RandomSource &random)
{
    const int d = targetMoves(difficulty);
    const pegs::Pegs start = startArrangement();
    for (int attempt = 0; attempt < 50; ++attempt) {
        pegs::Pegs goal = start;
        // A random walk often doubles back, so it is longer than the distance wanted: 6 to 8 steps
        // for easy, where d is 3.
        const int steps = 2 * d + random.index(3);
        for (int i = 0; i < steps; ++i) {
            const QList<pegs::Move> moves = pegs::legalMoves(goal, legal);
            goal = pegs::applied(goal, moves[random.index(int(moves.size()))]);
        }
        // A walk that ended where it began needs no search: its distance of 0 lies outside every
        // difficulty's window.
        if (arrangementKey(goal) == arrangementKey(start))
            continue;
        const int m = minMoves(start, goal);
        if (m >= d - 1 && m <= d + 1)
            return {start, goal, m};
    }
    // This goal, "B|RG|", is 8 moves from the start and is used for any difficulty once the
    // attempts run out.
    const pegs::Pegs fallback{QList<int>{2}, QList<int>{0, 1}, {}};
    return {start, fallback, minMoves(start, fallback)};
}

Engine::Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random)
    : m_play(&timers, clock), m_random(random)
{
}

void Engine::start(const Settings &settings, std::function<void()> changed, std::function<void()> finished)
{
    m_settings = settings;
    m_solved = m_extra = m_errors = 0;
    m_number = 1;
    m_log.clear();
    m_play.start(std::move(changed), std::move(finished));
    newProblem();
}

void Engine::newProblem()
{
    m_problem = generate(m_settings.difficulty, m_random);
    m_pegs = m_problem.start;
    m_selected = -1;
    m_moves = 0;
    m_feedback = false;
}

Engine::Tap Engine::tap(int peg, qint64 atMs)
{
    if (!m_play.running() || m_feedback)
        return Tap::Ignored;
    pegs::Move move;
    // Moved here means only that a source and a destination are now known; whether the destination
    // has room is checked below.
    if (const Tap t = pegs::pick(m_pegs, m_selected, peg, move); t != Tap::Moved)
        return t;
    const int from = move.from;
    rt::TrialRow row;
    row.trial = int(m_log.size()) + 1;
    row.condition = QStringLiteral("problem %1").arg(m_number);
    row.stimulus = QStringLiteral("%1>%2").arg(from + 1).arg(peg + 1);
    row.correctResponse = arrangementKey(m_problem.goal);
    // The top ball is read before the move is applied, as afterwards it is no longer on this peg.
    row.response = QString(QLatin1Char(kBalls[m_pegs[from].last()]));
    m_play.stamp(row, atMs);
    // This runs before the legality check, so a refused move also restarts the timing of the next
    // one.
    m_play.readyAfter(atMs);
    if (!legal(m_pegs, from, peg)) {
        ++m_errors;
        row.outcome = QStringLiteral("refused");
        m_log.append(row);
        return Tap::Refused;
    }
    m_pegs = pegs::applied(m_pegs, {from, peg});
    ++m_moves;
    // Correct means that the move was legal, not that it came nearer to the goal.
    row.correct = true;
    if (arrangementKey(m_pegs) != arrangementKey(m_problem.goal)) {
        row.outcome = QStringLiteral("moved");
        m_log.append(row);
        return Tap::Moved;
    }
    row.outcome = QStringLiteral("solved");
    m_log.append(row);
    // Refused moves are not in m_moves: four moves made on a two-move problem add 2, however many
    // were refused.
    m_extra += std::max(0, m_moves - m_problem.minMoves);
    ++m_solved;
    m_feedback = true;
    m_play.after(kFeedbackMs, [this] { afterFeedback(); });
    return Tap::Solved;
}

void Engine::afterFeedback()
{
    // The last problem stays in place, since the record still reads its shortest length.
    if (m_number >= m_settings.trials) {
        m_feedback = false;
        m_play.end();
        return;
    }
    ++m_number;
    m_play.ready();
    // The new problem is set before the change is announced, so that listeners read the new board.
    newProblem();
    m_play.changed();
}

double Engine::score() const
{
    // Three solves with 2 extra moves, 1 refusal and 40.9 s give 600 - 60 - 20 - 40 = 480; the
    // result never drops below 0.
    return std::max(0.0, 200.0 * m_solved - 30.0 * m_extra - 20.0 * m_errors - std::floor(elapsedSeconds()));
}

GameRecord Engine::record() const
{
    GameRecord r;
    r.score = score();
    r.timeSeconds = elapsedSeconds();
    r.difficulty = m_settings.difficulty;
    r.mode = QStringLiteral("%1t").arg(m_settings.trials);
    r.errors = m_errors;
    r.details =
        QJsonObject{{QStringLiteral("extra_moves"), m_extra}, {QStringLiteral("optimal_moves"), m_problem.minMoves}};
    return r;
}

} // namespace kelvara::london
