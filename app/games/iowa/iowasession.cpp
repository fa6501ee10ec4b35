#include "iowasession.h"

namespace kelvara {

IowaSession::IowaSession(QObject *parent) : GameSession(parent)
{
    connect(&m_trialCounts, &OptionModel::chosen, this, [this](const QString &id) {
        if (const int n = id.toInt(); n == 40 || n == 60 || n == 100)
            m_trials = n;
        m_trialCounts.setOptions(countRow({40, 60, 100}, m_trials));
        emit progressChanged();
    });
    m_trialCounts.setOptions(countRow({40, 60, 100}, m_trials));
}

void IowaSession::ready() { m_engine.emplace(timers(), clock()); }

QVariantList IowaSession::counts() const
{
    QVariantList out;
    for (int d = 0; d < 4; ++d)
        out.append(m_engine && phase() == Playing ? m_engine->drawnFrom(d) : 0);
    return out;
}

QVariantMap IowaSession::feedback() const
{
    if (!m_engine || !m_engine->feedback())
        return {};
    const iowa::Draw d = *m_engine->feedback();
    return {{QStringLiteral("deck"), d.deck},
            {QStringLiteral("win"), d.win},
            {QStringLiteral("loss"), d.loss},
            {QStringLiteral("net"), d.win + d.loss}};
}

void IowaSession::beginPlay()
{
    if (!m_engine)
        m_engine.emplace(timers(), clock());
    m_engine->start(
        m_trials, [this] { emit progressChanged(); }, [this] { ended(); });
    emit progressChanged();
}

void IowaSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
}

void IowaSession::draw(int deck)
{
    if (phase() == Playing && m_engine->draw(deck, responseTimeMs()))
        emit progressChanged();
}

bool IowaSession::demoStep()
{
    if (phase() != Playing || m_engine->feedback())
        return false;
    // The demonstration keeps to the good decks, C and D in turn.
    draw(2 + m_engine->card() % 2);
    return true;
}

void IowaSession::ended()
{
    emit progressChanged();
    const GameRecord r = m_engine->record();
    finish(r, ResultFigure::scoreTimeErrors(r, false), m_engine->log());
}

} // namespace kelvara
