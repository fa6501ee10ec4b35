/*
 * Offers rows for difficulty and trial count, runs a Simon engine with the chosen settings and
 * reports the result. A choice in either row goes into m_settings and rebuilds both rows;
 * beginPlay() passes the settings to the engine, whose finish callback calls ended().
 */
#include "simonsession.h"
#include "core/progressseams.h"

namespace kelvara {

using namespace simon;

SimonSession::SimonSession(QObject *parent) : RtSession(parent)
{
    connect(&m_difficulties, &OptionModel::chosen, this, [this](const QString &id) {
        if (id == QLatin1String("easy") || id == QLatin1String("medium") || id == QLatin1String("hard"))
            m_settings.difficulty = id;
        refreshOptions();
    });
    connect(&m_trialCounts, &OptionModel::chosen, this, [this](const QString &id) {
        m_settings.trials = id.toInt();
        refreshOptions();
    });
    refreshOptions();
}

void SimonSession::ready()
{
    m_engine.emplace(timers(), clock(), random(), onsets());
    refreshOptions();
}

void SimonSession::refreshOptions()
{
    QList<Option> diffs;
    for (const char *d : {"easy", "medium", "hard"}) {
        const QString id = QString::fromLatin1(d);
        diffs.append({id, id, {}, {}, true, false, m_settings.difficulty == id});
    }
    m_difficulties.setOptions(diffs);
    QList<Option> counts;
    for (int n : {10, 20, 30})
        counts.append({QString::number(n), {}, QString::number(n), {}, true, false, m_settings.trials == n});
    m_trialCounts.setOptions(counts);
}

void SimonSession::beginPlay()
{
    // An engine from ready() or an earlier play is used again; one is built only when there is
    // none.
    if (!m_engine)
        m_engine.emplace(timers(), clock(), random(), onsets());
    m_engine->start(
        m_settings, [this] { emit trialChanged(); }, [this] { ended(); });
    emit trialChanged();
}

void SimonSession::ended()
{
    const GameRecord r = m_engine->record();
    // The trials exist only once the engine has been started, so this must not run before
    // beginPlay().
    const double m = roundHalfUp(m_engine->trials()->stats().meanAll());
    // The card shows cardScore(), while the record's own score also loses points for a positive
    // effect. The mean is in milliseconds, so 512 is shown as 0.512 s.
    finish(r,
           {ResultFigure::number(QStringLiteral("yourScore"), m_engine->cardScore()), ResultFigure::time(m / 1000.0),
            ResultFigure::number(QStringLiteral("errors"), r.errors)},
           m_engine->trials()->log());
}

} // namespace kelvara
