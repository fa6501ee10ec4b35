#include "bartsession.h"

namespace kelvara {

BartSession::BartSession(QObject *parent) : GameSession(parent)
{
    connect(&m_difficulties, &OptionModel::chosen, this, [this](const QString &id) {
        if (isDifficultyId(id))
            m_settings.difficulty = id;
        refresh();
    });
    connect(&m_balloonCounts, &OptionModel::chosen, this, [this](const QString &id) {
        if (const int n = id.toInt(); n == 10 || n == 15 || n == 20)
            m_settings.balloons = n;
        refresh();
    });
    refresh();
}

void BartSession::ready()
{
    m_engine.emplace(timers(), clock(), random());
    // A programme's step names its balloon count: the configuration opens
    // with it chosen, when it is one the configuration offers.
    if (const int n = presetNum(QStringLiteral("balloons"), m_settings.balloons); n == 10 || n == 15 || n == 20)
        m_settings.balloons = n;
    refresh();
}

void BartSession::refresh()
{
    // "Easy (max~64)": the level's name and its largest burst point.
    QList<Option> levels = difficultyRow(m_settings.difficulty);
    for (Option &o : levels)
        o.label = QStringLiteral(" (max~%1)").arg(bart::maxPumps(o.id));
    m_difficulties.setOptions(levels);
    m_balloonCounts.setOptions(countRow({10, 15, 20}, m_settings.balloons));
    emit progressChanged();
}

QString BartSession::feedback() const
{
    if (!m_engine)
        return {};
    switch (m_engine->feedback()) {
    case bart::Engine::Feedback::Pop:
        return QStringLiteral("pop");
    case bart::Engine::Feedback::Cash:
        return QStringLiteral("cash");
    case bart::Engine::Feedback::None:
        break;
    }
    return {};
}

void BartSession::beginPlay()
{
    if (!m_engine)
        m_engine.emplace(timers(), clock(), random());
    m_engine->start(
        m_settings, [this] { emit progressChanged(); }, [this] { ended(); });
    emit progressChanged();
}

void BartSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
}

void BartSession::pump()
{
    if (phase() == Playing && m_engine->pump(responseTimeMs()))
        emit progressChanged();
}

void BartSession::cash()
{
    if (phase() == Playing && m_engine->cash(responseTimeMs()))
        emit progressChanged();
}

bool BartSession::demoStep()
{
    if (phase() != Playing || m_engine->feedback() != bart::Engine::Feedback::None)
        return false;
    // A cautious player: a quarter of the largest burst point, then cash.
    if (m_engine->pumps() < bart::maxPumps(m_settings.difficulty) / 4)
        pump();
    else
        cash();
    return true;
}

void BartSession::ended()
{
    emit progressChanged();
    const GameRecord r = m_engine->record();
    finish(r, ResultFigure::scoreTimeErrors(r, false), m_engine->log());
}

} // namespace kelvara
