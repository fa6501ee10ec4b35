#include "counterengine.h"

namespace kelvara::counter {

Round generate(int size, RandomSource &random)
{
    Round r;
    const int cells = size * size;
    for (int i = 0; i < cells; ++i)
        r.values.append(random.index(9) + 1);
    const int first = random.index(cells);
    int second = random.index(cells);
    // Redrawn until it differs (a fixed number of draws, then the next
    // cell, so that a source repeating itself cannot hang the game).
    for (int k = 0; k < 1000 && second == first; ++k)
        second = random.index(cells);
    if (second == first)
        second = (first + 1) % cells;
    r.target = r.values[first] + r.values[second];
    return r;
}

void Engine::start(int size, std::function<void()> changed, std::function<void()> finished)
{
    m_size = size;
    m_number = 0;
    m_hits = m_errors = 0;
    m_log.clear();
    m_play.start(std::move(changed), std::move(finished));
    next();
}

void Engine::next()
{
    ++m_number;
    m_round = generate(m_size, m_random);
    m_selected = QList<bool>(m_round.values.size(), false);
    m_sum = 0;
    m_solved = m_clearing = false;
    m_roundErrors = 0;
    m_play.ready();
    m_play.changed();
}

bool Engine::tap(int cell, qint64 atMs)
{
    if (!m_play.running() || m_solved || m_clearing || cell < 0 || cell >= m_selected.size())
        return false;
    m_selected[cell] = !m_selected[cell];
    m_sum += m_selected[cell] ? m_round.values[cell] : -m_round.values[cell];
    if (m_sum == m_round.target) {
        m_solved = true;
        ++m_hits;
        rt::TrialRow row;
        row.trial = m_number;
        row.stimulus = QString::number(m_round.target);
        QStringList picked;
        for (int i = 0; i < m_selected.size(); ++i)
            if (m_selected[i])
                picked.append(QString::number(m_round.values[i]));
        row.response = picked.join(QLatin1Char('+'));
        row.correct = m_roundErrors == 0;
        if (m_roundErrors > 0)
            row.outcome = QStringLiteral("errors=%1").arg(m_roundErrors);
        m_play.stamp(row, atMs);
        m_log.append(row);
        m_play.after(800, [this] {
            if (m_number >= kRounds)
                m_play.end();
            else
                next();
        });
    } else if (m_sum > m_round.target) {
        ++m_errors;
        ++m_roundErrors;
        // Taps during the clear would change a selection about to vanish.
        m_clearing = true;
        m_play.after(300, [this] {
            m_selected.fill(false);
            m_sum = 0;
            m_clearing = false;
            m_play.changed();
        });
    }
    m_play.changed();
    return true;
}

} // namespace kelvara::counter
