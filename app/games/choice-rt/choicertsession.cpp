/*
 * Holds the chosen mode and trial count, owns the engine that plays them and turns its outcome
 * into a result. Settings come from the option rows or, in ready(), from the route, and
 * refreshOptions() redraws the rows from them. beginPlay() starts the engine, which calls ended()
 * when the last trial is over.
 */
#include "choicertsession.h"
#include "core/progressseams.h"

namespace kelvara {

using namespace choicert;

ChoiceRtSession::ChoiceRtSession(QObject *parent) : RtSession(parent)
{
    connect(&m_modes, &OptionModel::chosen, this, [this](const QString &id) {
        m_settings.mode = modeFromText(id);
        refreshOptions();
    });
    connect(&m_trialCounts, &OptionModel::chosen, this, [this](const QString &id) {
        m_settings.trials = id.toInt();
        refreshOptions();
    });
    refreshOptions();
}

void ChoiceRtSession::ready()
{
    m_engine.emplace(timers(), clock(), random(), onsets());
    // A route may ask for any count that makes a run (a programme asks for
    // 15); outside that, the default.
    m_settings.trials = presetNumIn(QStringLiteral("trials"), kMinTrials, kMaxTrials, 20);
    m_settings.mode = modeFromText(presetStr(QStringLiteral("mode"), QStringLiteral("4dir")));
    refreshOptions();
}

void ChoiceRtSession::refreshOptions()
{
    m_modes.setOptions({
        {QStringLiteral("2dir"), {}, QStringLiteral("← →"), {}, true, false, !fourDirections()},
        {QStringLiteral("4dir"), {}, QStringLiteral("← → ↑ ↓"), {}, true, false, fourDirections()},
    });
    // A count from the route that is not offered here, such as 15, leaves this row with nothing
    // selected.
    QList<Option> counts;
    for (int n : {10, 20, 30})
        counts.append({QString::number(n), {}, QString::number(n), {}, true, false, m_settings.trials == n});
    m_trialCounts.setOptions(counts);
}

QString ChoiceRtSession::direction() const
{
    // Empty until the first start() has made a run.
    return m_engine && m_engine->trials() ? m_engine->trials()->current().stimulus : QString();
}

void ChoiceRtSession::beginPlay()
{
    // A replay keeps the engine it has, since start() cancels the run before it.
    if (!m_engine)
        m_engine.emplace(timers(), clock(), random(), onsets());
    m_engine->start(
        m_settings, [this] { emit trialChanged(); }, [this] { ended(); });
    emit trialChanged();
}

void ChoiceRtSession::ended()
{
    const GameRecord r = m_engine->record();
    const double m = m_engine->meanRt();
    // The mean goes to the card in seconds: 375.5 ms rounds to 376 and is passed as 0.376.
    finish(r,
           {ResultFigure::number(QStringLiteral("yourScore"), m_engine->cardScore()),
            ResultFigure::time(roundHalfUp(m) / 1000.0), ResultFigure::number(QStringLiteral("errors"), r.errors)},
           m_engine->trials()->log());
}

} // namespace kelvara
