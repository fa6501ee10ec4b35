/*
 * Keeps the chosen difficulty and trial count, runs the engine with them and passes its outcome on
 * as a result. Option taps and route values both write the same settings, after which the option
 * rows are rebuilt to match. Play hands those settings to the engine, whose callbacks announce
 * trials and finish the session.
 */
#include "flankersession.h"
#include "core/progressseams.h"

namespace kelvara {

using namespace flanker;

FlankerSession::FlankerSession(QObject *parent) : RtSession(parent)
{
    connect(&m_difficulties, &OptionModel::chosen, this, [this](const QString &id) {
        // An unknown id leaves the difficulty as it was.
        if (isDifficulty(id))
            m_settings.difficulty = id;
        refreshOptions();
    });
    connect(&m_trialCounts, &OptionModel::chosen, this, [this](const QString &id) {
        m_settings.trials = id.toInt();
        refreshOptions();
    });
    refreshOptions();
}

void FlankerSession::ready()
{
    m_engine.emplace(timers(), clock(), random(), onsets());
    // Programmes and the assessment ask for 15 or 20 trials at medium; a
    // route's value outside what makes a run gives the default.
    m_settings.trials = presetNumIn(QStringLiteral("trials"), kMinTrials, kMaxTrials, 20);
    const QString diff = presetStr(QStringLiteral("diff"), QStringLiteral("medium"));
    m_settings.difficulty = isDifficulty(diff) ? diff : QStringLiteral("medium");
    refreshOptions();
}

void FlankerSession::refreshOptions()
{
    QList<Option> diffs;
    for (const char *d : {"easy", "medium", "hard"}) {
        const QString id = QString::fromLatin1(d);
        diffs.append({id, id, {}, {}, true, false, m_settings.difficulty == id});
    }
    m_difficulties.setOptions(diffs);
    QList<Option> counts;
    // A route may set a count outside this row, such as 15, and then no option is marked as
    // chosen.
    for (int n : {10, 20, 30})
        counts.append({QString::number(n), {}, QString::number(n), {}, true, false, m_settings.trials == n});
    m_trialCounts.setOptions(counts);
}

QString FlankerSession::row() const
{
    return m_engine && m_engine->trials() ? m_engine->trials()->current().stimulus : QString();
}

void FlankerSession::beginPlay()
{
    // The engine is built here only if none exists yet; one built earlier is started again.
    if (!m_engine)
        m_engine.emplace(timers(), clock(), random(), onsets());
    m_engine->start(
        m_settings, [this] { emit trialChanged(); }, [this] { ended(); });
    emit trialChanged();
}

void FlankerSession::ended()
{
    const GameRecord r = m_engine->record();
    // The mean is rounded to whole milliseconds before it becomes seconds, so 572.75 ms is shown
    // as 0.573 s.
    const double m = roundHalfUp(m_engine->trials()->stats().meanAll());
    finish(r,
           {ResultFigure::number(QStringLiteral("yourScore"), m_engine->cardScore()), ResultFigure::time(m / 1000.0),
            ResultFigure::number(QStringLiteral("errors"), r.errors)},
           m_engine->trials()->log());
}

} // namespace kelvara
