#include "choicertsession.h"
#include "core/progressseams.h"

namespace kelvara {

using namespace choicert;
using rt::TrialEngine;

ChoiceRtSession::ChoiceRtSession(QObject *parent) : GameSession(parent)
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
    QList<Option> counts;
    for (int n : {10, 20, 30})
        counts.append({QString::number(n), {}, QString::number(n), {}, true, false, m_settings.trials == n});
    m_trialCounts.setOptions(counts);
}

int ChoiceRtSession::trial() const
{
    return m_engine && m_engine->trials() ? std::max(1, m_engine->trials()->trial()) : 1;
}
int ChoiceRtSession::hits() const { return m_engine && m_engine->trials() ? m_engine->trials()->hits() : 0; }
int ChoiceRtSession::errors() const { return m_engine && m_engine->trials() ? m_engine->trials()->errors() : 0; }
int ChoiceRtSession::meanRt() const { return m_engine ? int(roundHalfUp(m_engine->meanRt())) : 0; }
bool ChoiceRtSession::arrowVisible() const
{
    return m_engine && m_engine->trials() && m_engine->trials()->stimulusVisible();
}
QString ChoiceRtSession::direction() const
{
    return m_engine && m_engine->trials() ? m_engine->trials()->current().stimulus : QString();
}
QString ChoiceRtSession::mark() const
{
    if (!m_engine || !m_engine->trials())
        return {};
    switch (m_engine->trials()->mark()) {
    case TrialEngine::Mark::Right:
        return QStringLiteral("right");
    case TrialEngine::Mark::Wrong:
    case TrialEngine::Mark::Miss:
        return QStringLiteral("wrong");
    case TrialEngine::Mark::None:
        break;
    }
    return {};
}

void ChoiceRtSession::beginPlay()
{
    if (!m_engine)
        m_engine.emplace(timers(), clock(), random(), onsets());
    m_engine->start(
        m_settings, [this] { emit trialChanged(); }, [this] { ended(); });
    emit trialChanged();
}

void ChoiceRtSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
}

void ChoiceRtSession::respond(const QString &direction)
{
    if (phase() != Playing || !m_engine)
        return;
    m_engine->respond(direction, responseTimeMs());
}

bool ChoiceRtSession::demoStep()
{
    if (phase() != Playing || !m_engine || !m_engine->trials())
        return false;
    const TrialEngine *t = m_engine->trials();
    if (t->state() != TrialEngine::State::Open || t->mark() != TrialEngine::Mark::None)
        return false;
    respond(t->current().correctResponse);
    return true;
}

void ChoiceRtSession::ended()
{
    const GameRecord r = m_engine->record();
    const double m = m_engine->meanRt();
    finish(r,
           {ResultFigure::number(QStringLiteral("yourScore"), m_engine->cardScore()),
            ResultFigure::time(roundHalfUp(m) / 1000.0), ResultFigure::number(QStringLiteral("errors"), r.errors)},
           m_engine->trials()->log());
}

} // namespace kelvara
