/*
 * Deals chip puzzles and judges the sums picked from them, round after round. A start resets the
 * counters and deals the first puzzle; toggling and clearing edit the selection, and a check logs
 * a row, sets a mark and leaves a timer to lift the mark, deal the next puzzle or end the play.
 * The selection holds chip positions, not values, so it is valid for one puzzle only. While a mark
 * shows, all three inputs are refused.
 */
#include "bondsengine.h"
#include <QHash>

namespace kelvara::bonds {

Params paramsFor(const QString &difficulty)
{
    static const QHash<QString, Params> table{{QStringLiteral("easy"), {8, 12, 2, 2}},
                                              {QStringLiteral("medium"), {9, 18, 3, 2}}};
    return table.value(difficulty, Params{12, 25, 3, 3});
}

// The target is summed before any distractor is drawn, so at least one subset makes it. With easy,
// a solution of 3 and 5 gives target 8, and six more chips fill the pool of 8. maxValue must be at
// least the solution size, or the search for a free value never ends.
Puzzle generate(const Params &p, RandomSource &random)
{
    const int size = p.sizeBase + random.index(p.sizeSpread);
    QList<int> solution;
    // Distinct values (a source repeating itself falls back to the next
    // free value after many draws).
    for (int draws = 0; solution.size() < size; ++draws) {
        int v = 1 + random.index(p.maxValue);
        // Steps upwards and wraps: with maxValue 12, a taken 12 becomes 12 % 12 + 1 = 1.
        if (draws > 1000)
            while (solution.contains(v))
                v = v % p.maxValue + 1;
        if (!solution.contains(v))
            solution.append(v);
    }
    Puzzle out;
    for (int v : solution)
        out.target += v;
    out.chips = solution;
    int distractors = 0;
    for (int draws = 0; draws < 200 && distractors < p.pool - size; ++draws) {
        const int v = 1 + random.index(p.maxValue);
        // A chip equal to the target would make the sum alone. Skipped draws count towards the
        // 200, so a source stuck on the target leaves a smaller pool instead of a hang.
        if (v == out.target)
            continue;
        out.chips.append(v);
        ++distractors;
    }
    random.shuffle(out.chips);
    return out;
}

void Engine::start(const QString &difficulty, int rounds, std::function<void()> changed, std::function<void()> finished)
{
    m_params = paramsFor(difficulty);
    m_rounds = rounds;
    m_round = 0;
    m_hits = m_errors = 0;
    m_log.clear();
    // Must precede newPuzzle, which already reports through m_play.
    m_play.start(std::move(changed), std::move(finished));
    newPuzzle();
}

void Engine::newPuzzle()
{
    ++m_round;
    m_puzzle = generate(m_params, m_random);
    m_selection.clear();
    m_mark.clear();
    m_play.ready();
    m_play.changed();
}

int Engine::selectedSum() const
{
    int s = 0;
    for (int i : m_selection)
        s += m_puzzle.chips.value(i);
    return s;
}

bool Engine::toggle(int chip)
{
    if (!m_play.running() || !m_mark.isEmpty() || chip < 0 || chip >= m_puzzle.chips.size())
        return false;
    // Appending keeps the order of picking, which the logged response shows, as in 5+3.
    if (!m_selection.removeOne(chip))
        m_selection.append(chip);
    m_play.changed();
    return true;
}

bool Engine::clear()
{
    if (!m_play.running() || !m_mark.isEmpty())
        return false;
    m_selection.clear();
    m_play.changed();
    return true;
}

bool Engine::check(qint64 atMs)
{
    if (!m_play.running() || !m_mark.isEmpty())
        return false;
    rt::TrialRow row;
    row.trial = m_round;
    row.stimulus = QString::number(m_puzzle.target);
    QStringList picked;
    for (int i : m_selection)
        picked.append(QString::number(m_puzzle.chips[i]));
    row.response = picked.join(QLatin1Char('+'));
    m_play.stamp(row, atMs);
    if (m_selection.size() < 2) {
        // Too few chips: an error; the puzzle and the selection stay.
        ++m_errors;
        m_mark = QStringLiteral("wrong");
        row.outcome = QStringLiteral("too few");
        m_log.append(row);
        m_play.after(600, [this] {
            m_mark.clear();
            m_play.changed();
        });
        m_play.changed();
        return true;
    }
    // Another subset with the same sum is as right as the dealt solution.
    const bool right = selectedSum() == m_puzzle.target;
    row.correct = right;
    m_log.append(row);
    (right ? m_hits : m_errors) += 1;
    m_mark = right ? QStringLiteral("right") : QStringLiteral("wrong");
    // right is captured by value because check has returned when this runs.
    m_play.after(700, [this, right] {
        if (right) {
            if (m_round >= m_rounds)
                m_play.end();
            else
                newPuzzle();
            return;
        }
        m_selection.clear();
        m_mark.clear();
        m_play.ready();
        m_play.changed();
    });
    m_play.changed();
    return true;
}

int Engine::score() const { return std::max(0, 100 * m_hits - 25 * m_errors - int(elapsedSeconds())); }

} // namespace kelvara::bonds
