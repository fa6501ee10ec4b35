#include "stroopemotionalsession.h"
#include "core/progressseams.h"
#include "data/stroopwords.h"

namespace kelvara {

using namespace stroopemotional;
using rt::TrialEngine;

StroopEmotionalSession::StroopEmotionalSession(QObject *parent) : GameSession(parent)
{
    connect(&m_trialCounts, &OptionModel::chosen, this, [this](const QString &id) {
        m_trials = id.toInt();
        refreshOptions();
        emit trialChanged();
    });
    refreshOptions();
}

void StroopEmotionalSession::refreshOptions()
{
    QList<Option> counts;
    for (int n : kTrialChoices)
        counts.append({QString::number(n), {}, QString::number(n), {}, true, false, m_trials == n});
    m_trialCounts.setOptions(counts);
}

int StroopEmotionalSession::trial() const
{
    return m_engine && m_engine->trials() ? std::max(1, m_engine->trials()->trial()) : 1;
}
int StroopEmotionalSession::hits() const { return m_engine && m_engine->trials() ? m_engine->trials()->hits() : 0; }
int StroopEmotionalSession::errors() const { return m_engine && m_engine->trials() ? m_engine->trials()->errors() : 0; }
int StroopEmotionalSession::meanRt() const { return m_engine ? int(roundHalfUp(m_engine->meanRt())) : 0; }

bool StroopEmotionalSession::wordVisible() const
{
    return m_engine && m_engine->trials() && m_engine->trials()->stimulusVisible();
}

QString StroopEmotionalSession::colourHex() const
{
    return m_engine ? data::stroop::hexOf(m_engine->colour()) : QString();
}

QString StroopEmotionalSession::mark() const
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

QVariantList StroopEmotionalSession::colours() const
{
    QVariantList out;
    for (const QString &name : data::stroop::emotionalColours())
        out.append(QVariantMap{{QStringLiteral("name"), name},
                               {QStringLiteral("hex"), data::stroop::hexOf(name)},
                               {QStringLiteral("labelKey"), QStringLiteral("color_") + name}});
    return out;
}

void StroopEmotionalSession::beginPlay()
{
    if (!m_engine)
        m_engine.emplace(timers(), clock(), random(), onsets());
    // The words of the interface language's list, as the run starts.
    Settings s;
    s.trials = m_trials;
    s.valences = data::stroop::valences();
    for (const QString &v : s.valences)
        s.words.insert(v, data::stroop::emotionalWords(v, language()));
    s.colours = data::stroop::emotionalColours();
    m_engine->start(
        s, [this] { emit trialChanged(); }, [this] { ended(); });
    emit trialChanged();
}

void StroopEmotionalSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
}

void StroopEmotionalSession::respond(const QString &colour)
{
    if (phase() != Playing || !m_engine)
        return;
    m_engine->respond(colour, responseTimeMs());
}

bool StroopEmotionalSession::answerable() const
{
    const TrialEngine *t = m_engine ? m_engine->trials() : nullptr;
    return phase() == Playing && t && t->state() == TrialEngine::State::Open && t->mark() == TrialEngine::Mark::None;
}

bool StroopEmotionalSession::demoStep()
{
    if (!answerable())
        return false;
    respond(m_engine->trials()->current().correctResponse);
    return true;
}

void StroopEmotionalSession::ended()
{
    const GameRecord r = m_engine->record();
    finish(r,
           {ResultFigure::number(QStringLiteral("yourScore"), m_engine->cardScore()),
            ResultFigure::time(roundHalfUp(m_engine->meanRt()) / 1000.0),
            ResultFigure::number(QStringLiteral("errors"), r.errors)},
           m_engine->trials()->log());
}

} // namespace kelvara
