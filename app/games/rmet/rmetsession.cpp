#include "rmetsession.h"

namespace kelvara {

RmetSession::RmetSession(QObject *parent) : GameSession(parent)
{
    connect(&m_trialChoices, &OptionModel::chosen, this, [this](const QString &id) {
        if (id.toInt() == 9 || id.toInt() == 18)
            m_trials = id.toInt();
        refreshOptions();
    });
    refreshOptions();
}

void RmetSession::refreshOptions()
{
    m_trialChoices.setOptions(countRow({9, 18}, m_trials));
    emit stateChanged();
}

void RmetSession::beginPlay()
{
    m_engine.emplace(timers(), clock(), random(), onsets());
    // The words are the interface language's own.
    m_engine->start(
        rmet::draw(m_trials, random()), language(), [this] { emit stateChanged(); }, [this] { ended(); });
}

void RmetSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
}

void RmetSession::answer(int option)
{
    if (phase() == Playing && m_engine)
        m_engine->answer(option, responseTimeMs());
}

bool RmetSession::demoStep()
{
    if (phase() != Playing || !m_engine || m_engine->chosen() >= 0)
        return false;
    answer(m_engine->rightOption());
    return true;
}

void RmetSession::ended()
{
    emit stateChanged();
    const rmet::Engine &e = *m_engine;
    GameRecord r;
    r.score = 50 * e.hits();
    r.timeSeconds = 0;
    r.difficulty = QStringLiteral("medium");
    r.mode = QStringLiteral("%1t").arg(e.count());
    r.errors = e.errors();
    r.details = QJsonObject{{QStringLiteral("hits"), e.hits()},
                            {QStringLiteral("errors"), e.errors()},
                            {QStringLiteral("n_trials"), e.count()},
                            {QStringLiteral("accuracy"), e.accuracy()},
                            {QStringLiteral("mean_rt"), e.meanRtMs()}};
    finish(r, ResultFigure::scoreTimeErrors(r, false), e.log());
}

} // namespace kelvara
