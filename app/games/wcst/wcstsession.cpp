#include "wcstsession.h"
#include "core/format.h"

namespace kelvara {

namespace {
QVariantMap cardMap(const wcst::Card &c)
{
    return {{QStringLiteral("color"), QString::fromLatin1(wcst::kColors[c.color])},
            {QStringLiteral("shape"), QString::fromLatin1(wcst::kShapes[c.shape])},
            {QStringLiteral("count"), c.count}};
}
} // namespace

WcstSession::WcstSession(QObject *parent) : GameSession(parent)
{
    connect(&m_trialCounts, &OptionModel::chosen, this, [this](const QString &id) {
        if (const int n = id.toInt(); n == 20 || n == 40 || n == 60)
            m_trials = n;
        m_trialCounts.setOptions(countRow({20, 40, 60}, m_trials));
        emit progressChanged();
    });
    m_trialCounts.setOptions(countRow({20, 40, 60}, m_trials));
}

void WcstSession::ready() { m_engine.emplace(timers(), clock(), random()); }

QVariantList WcstSession::references() const
{
    QVariantList out;
    for (const wcst::Card &c : wcst::referenceCards())
        out.append(cardMap(c));
    return out;
}

QVariantMap WcstSession::card() const
{
    return m_engine && phase() != Config && phase() != Intro ? cardMap(m_engine->card()) : QVariantMap();
}

QString WcstSession::elapsedText() const { return m_engine ? formatTime(m_engine->elapsedSeconds()) : QString(); }

void WcstSession::beginPlay()
{
    if (!m_engine)
        m_engine.emplace(timers(), clock(), random());
    m_engine->start(
        m_trials, [this] { emit progressChanged(); }, [this] { ended(); });
    emit progressChanged();
    emit elapsedChanged();
    timers().repeat(100, [this] { emit elapsedChanged(); });
}

void WcstSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
}

void WcstSession::sort(int reference)
{
    if (phase() == Playing && m_engine->sort(reference, responseTimeMs()))
        emit progressChanged();
}

bool WcstSession::demoStep()
{
    if (phase() != Playing || m_engine->feedbackReference() >= 0)
        return false;
    const auto &refs = wcst::referenceCards();
    for (int i = 0; i < 4; ++i)
        if (wcst::matches(m_engine->card(), refs[i], m_engine->rule())) {
            sort(i);
            return true;
        }
    return false;
}

void WcstSession::ended()
{
    emit progressChanged();
    emit elapsedChanged();
    const GameRecord r = m_engine->record();
    finish(r, ResultFigure::scoreTimeErrors(r), m_engine->log());
}

} // namespace kelvara
