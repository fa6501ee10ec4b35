/*
 * Connects the number-bonds engine to the game screen: it keeps the chosen difficulty and round
 * count, starts an engine with them, and turns the engine's callbacks into signals. Choices and
 * route presets both end in refresh, which rebuilds the option rows from the stored values. Player
 * input reaches the engine only in the Playing phase. When the engine reports its end, the result
 * is read from it and handed to finish together with the trial log.
 */
#include "numberbondssession.h"
#include <bit>

namespace kelvara {

namespace {
const QList<int> kRounds{5, 8, 12};
} // namespace

NumberBondsSession::NumberBondsSession(QObject *parent) : GameSession(parent)
{
    connect(&m_difficulties, &OptionModel::chosen, this, [this](const QString &id) {
        if (isDifficultyId(id))
            m_difficulty = id;
        refresh();
    });
    // Text that is no number converts to 0, which is not in the set, so the old count stays. The
    // refresh runs even then and puts the row back on the stored value.
    connect(&m_roundCounts, &OptionModel::chosen, this, [this](const QString &id) {
        if (kRounds.contains(id.toInt()))
            m_rounds = id.toInt();
        refresh();
    });
    refresh();
}

void NumberBondsSession::ready()
{
    // A difficulty or a round count off the rows plays the default.
    const QString d = presetStr(QStringLiteral("diff"), QStringLiteral("medium"));
    m_difficulty = isDifficultyId(d) ? d : QStringLiteral("medium");
    const int n = presetNum(QStringLiteral("trials"), 8);
    m_rounds = kRounds.contains(n) ? n : 8;
    refresh();
}

void NumberBondsSession::refresh()
{
    m_difficulties.setOptions(difficultyRow(m_difficulty));
    m_roundCounts.setOptions(countRow(kRounds, m_rounds));
    emit stateChanged();
}

QVariantList NumberBondsSession::chips() const
{
    QVariantList out;
    if (!m_engine)
        return out;
    // The position in this list is the number toggle expects. Selection is tested by position, so
    // two chips of equal value are marked separately.
    for (int i = 0; i < m_engine->puzzle().chips.size(); ++i)
        out.append(QVariantMap{{QStringLiteral("value"), m_engine->puzzle().chips[i]},
                               {QStringLiteral("selected"), m_engine->selection().contains(i)}});
    return out;
}

void NumberBondsSession::beginPlay()
{
    // A fresh engine replaces that of an earlier play, so no selection or mark carries over.
    m_engine.emplace(timers(), clock(), random());
    m_engine->start(
        m_difficulty, m_rounds, [this] { emit stateChanged(); }, [this] { ended(); });
    startClockTicks([this] { emit elapsedChanged(); });
    emit stateChanged();
}

void NumberBondsSession::abandonPlay()
{
    // The engine is cancelled but kept, so the getters still have a puzzle to read.
    if (m_engine)
        m_engine->cancel();
    stopClockTicks();
}

void NumberBondsSession::toggle(int chip)
{
    if (phase() == Playing && m_engine)
        m_engine->toggle(chip);
}

void NumberBondsSession::clear()
{
    if (phase() == Playing && m_engine)
        m_engine->clear();
}

void NumberBondsSession::check()
{
    if (phase() == Playing && m_engine)
        m_engine->check(responseTimeMs());
}

bool NumberBondsSession::demoStep()
{
    if (phase() != Playing || !m_engine || !m_engine->running() || !m_engine->mark().isEmpty())
        return false;
    // The chips of a subset that makes the target (found by search), one a
    // step, then the check.
    const QList<int> &c = m_engine->puzzle().chips;
    const int n = int(c.size());
    // Each bit of mask stands for one chip; 12 chips give at most 4095 masks. With chips 3, 7, 5
    // and target 8, mask 3 sums to 10 and mask 5 to 8, so chips 0 and 2 are wanted.
    for (int mask = 1; mask < (1 << n); ++mask) {
        if (std::popcount(unsigned(mask)) < 2)
            continue;
        int sum = 0;
        for (int i = 0; i < n; ++i)
            if (mask & (1 << i))
                sum += c[i];
        if (sum != m_engine->puzzle().target)
            continue;
        for (int i = 0; i < n; ++i) {
            const bool want = mask & (1 << i);
            // The search restarts at each step but finds the same mask for the same puzzle, so the
            // steps converge. A selected chip outside the subset is toggled off too.
            if (want != m_engine->selection().contains(i)) {
                toggle(i);
                return true;
            }
        }
        check();
        return true;
    }
    return false;
}

void NumberBondsSession::ended()
{
    stopClockTicks();
    emit stateChanged();
    emit elapsedChanged();
    GameRecord r;
    r.score = m_engine->score();
    r.timeSeconds = m_engine->elapsedSeconds();
    r.difficulty = m_difficulty;
    r.mode = QStringLiteral("%1t").arg(m_rounds);
    r.errors = m_engine->errors();
    r.details = QJsonObject{{QStringLiteral("hits"), m_engine->hits()},
                            {QStringLiteral("errors"), m_engine->errors()},
                            {QStringLiteral("trials"), m_rounds}};
    finish(r, ResultFigure::scoreTimeErrors(r), m_engine->log());
}

} // namespace kelvara
