/*
 * Carries a conflict task from its option rows to its result. Choices from the rows or a preset
 * land in m_settings, which beginPlay hands to the engine. The engine's callbacks then announce
 * trial changes and lead to ended, which builds the result from the engine's figures.
 */
#include "conflictsession.h"
#include "core/progressseams.h"

namespace kelvara {

ConflictSession::ConflictSession(QObject *parent) : RtSession(parent)
{
    connect(&m_difficulties, &OptionModel::chosen, this, [this](const QString &id) {
        // An unknown id keeps the old difficulty.
        if (conflict::isDifficulty(id))
            m_settings.difficulty = id;
        refreshOptions();
    });
    connect(&m_trialCounts, &OptionModel::chosen, this, [this](const QString &id) {
        m_settings.trials = std::clamp(id.toInt(), conflict::kMinTrials, conflict::kMaxTrials);
        refreshOptions();
    });
    // During construction the virtual calls inside reach this class's own trialChoices and
    // hasDifficulty; the refresh in ready picks up a subclass's.
    refreshOptions();
}

void ConflictSession::ready()
{
    m_engine = makeEngine();
    if (startsOnPreset()) {
        // Programmes and the assessment ask for 15 or 20 trials at medium; a
        // route's value outside what makes a run gives the default.
        m_settings.trials = presetNumIn(QStringLiteral("trials"), conflict::kMinTrials, conflict::kMaxTrials, 20);
        const QString diff = presetStr(QStringLiteral("diff"), QStringLiteral("medium"));
        m_settings.difficulty = conflict::isDifficulty(diff) ? diff : QStringLiteral("medium");
    }
    refreshOptions();
}

void ConflictSession::refreshOptions()
{
    m_difficulties.setOptions(difficultyRow(m_settings.difficulty));
    m_difficulties.setShown(hasDifficulty());
    m_trialCounts.setOptions(countRow(trialChoices(), m_settings.trials));
}

QString ConflictSession::stimulus() const
{
    return m_engine && m_engine->trials() ? m_engine->trials()->current().stimulus : QString();
}

void ConflictSession::beginPlay()
{
    // An engine left from ready or an earlier run is reused.
    if (!m_engine)
        m_engine = makeEngine();
    m_engine->start(
        m_settings, [this] { emit trialChanged(); }, [this] { ended(); });
    emit trialChanged();
}

void ConflictSession::cancelTrials()
{
    if (m_engine)
        m_engine->cancel();
}

void ConflictSession::ended()
{
    const GameRecord r = m_engine->record();
    // Rounding comes before the division, so a mean of 512.6 ms becomes 513 and is reported as
    // 0.513 s.
    const double m = roundHalfUp(m_engine->meanRt());
    finish(r,
           {ResultFigure::number(QStringLiteral("yourScore"), m_engine->cardScore()), ResultFigure::time(m / 1000.0),
            ResultFigure::number(QStringLiteral("errors"), r.errors)},
           m_engine->trials()->log());
}

} // namespace kelvara
