#include "inhibitionsession.h"
#include "core/progressseams.h"

namespace kelvara {

using namespace inhibition;

int InhibitionSession::trial() const
{
    return m_engine && m_engine->trials() ? std::max(1, m_engine->trials()->trial()) : 1;
}

QString InhibitionSession::paradigm() const
{
    const Paradigm p = m_engine ? m_engine->paradigm() : paradigmOf(inhibitionSettings().mode, 1);
    return p == Paradigm::StopSignal ? QStringLiteral("ss") : QStringLiteral("gng");
}

int InhibitionSession::meanRt() const { return m_engine ? int(roundHalfUp(m_engine->meanHitMs())) : 0; }

void InhibitionSession::press()
{
    if (phase() == Playing && m_engine)
        m_engine->press(responseTimeMs());
}

bool InhibitionSession::demoStep()
{
    // The demonstration presses on go trials and holds on the others.
    if (phase() != Playing || !m_engine || !m_engine->trials())
        return false;
    const rt::TrialEngine *t = m_engine->trials();
    if (t->state() != rt::TrialEngine::State::Open || t->mark() != rt::TrialEngine::Mark::None
        || t->current().correctResponse.isEmpty())
        return false;
    press();
    return true;
}

void InhibitionSession::beginPlay()
{
    if (!m_engine)
        m_engine.emplace(timers(), clock(), random(), onsets());
    m_engine->start(
        inhibitionSettings(), [this] { emit trialChanged(); }, [this] { ended(); });
    emit trialChanged();
}

void InhibitionSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
}

QList<ResultFigure> InhibitionSession::figures(const GameRecord &r) const
{
    return {ResultFigure::number(QStringLiteral("yourScore"), r.score), ResultFigure::time(r.timeSeconds),
            ResultFigure::number(QStringLiteral("errors"), r.errors)};
}

void InhibitionSession::fillTrialOptions(OptionModel &model, QList<int> counts) const
{
    model.setOptions(countRow(counts, inhibitionSettings().trials));
}

void InhibitionSession::fillDifficultyOptions(OptionModel &model) const
{
    model.setOptions(difficultyRow(inhibitionSettings().difficulty));
}

void InhibitionSession::ended()
{
    const GameRecord r = m_engine->record();
    finish(r, figures(r), m_engine->trials()->log());
}

} // namespace kelvara
