#include "prlsession.h"
#include <cmath>

namespace kelvara {

PrlSession::PrlSession(QObject *parent) : GameSession(parent)
{
    connect(&m_difficulties, &OptionModel::chosen, this, [this](const QString &id) {
        if (isDifficultyId(id))
            m_difficulty = id;
        refresh();
    });
    refresh();
}

void PrlSession::ready() { m_engine.emplace(timers(), clock(), random()); }

void PrlSession::refresh()
{
    // "Medium (80%, 60t)": the level's name, its reward chance and length.
    QList<Option> levels = difficultyRow(m_difficulty);
    for (Option &o : levels) {
        const prl::Level lv = prl::level(o.id);
        o.label = QStringLiteral(" (%1%, %2t)").arg(std::lround(100 * lv.rewardProb)).arg(lv.trials);
    }
    m_difficulties.setOptions(levels);
    emit progressChanged();
}

void PrlSession::beginPlay()
{
    if (!m_engine)
        m_engine.emplace(timers(), clock(), random());
    m_engine->start(
        m_difficulty, [this] { emit progressChanged(); }, [this] { ended(); });
    emit progressChanged();
}

void PrlSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
}

void PrlSession::choose(int option)
{
    if (phase() == Playing && m_engine->choose(option, responseTimeMs()))
        emit progressChanged();
}

void PrlSession::stop()
{
    if (phase() != Playing)
        return;
    if (m_engine->entries().isEmpty())
        restart();
    else
        m_engine->stop();
}

bool PrlSession::demoStep()
{
    if (phase() != Playing || m_engine->busy())
        return false;
    choose(m_engine->better());
    return true;
}

void PrlSession::ended()
{
    emit progressChanged();
    const GameRecord r = m_engine->record();
    finish(r, ResultFigure::scoreTimeErrors(r), m_engine->log());
}

} // namespace kelvara
