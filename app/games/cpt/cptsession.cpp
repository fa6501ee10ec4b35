#include "cptsession.h"
#include "core/i18n.h"
#include "core/log.h"
#include <algorithm>

namespace kelvara {

CptSession::CptSession(QObject *parent) : GameSession(parent)
{
    connect(&m_durations, &OptionModel::chosen, this, [this](const QString &id) {
        const int m = id.toInt();
        if (m == 4 || m == 8 || m == 12)
            m_minutes = m;
        refresh();
    });
    refresh();
}

void CptSession::refresh()
{
    QList<Option> out;
    const QString unit =
        services().language ? services().language->text(QStringLiteral("unitMin")) : QStringLiteral("min");
    for (int m : {4, 8, 12})
        out.append({QString::number(m), {}, QStringLiteral("%1 %2").arg(m).arg(unit), {}, true, false, m_minutes == m});
    m_durations.setOptions(out);
    emit runChanged();
}

void CptSession::ready()
{
    // The minutes' unit follows the interface language.
    if (services().language)
        connect(services().language, &LanguageState::changed, this, &CptSession::refresh);
    refresh();
}

void CptSession::beginPlay()
{
    if (!m_engine)
        m_engine.emplace(timers(), clock(), random(), onsets());
    m_engine->start(
        m_minutes, [this] { emit runChanged(); }, [this] { ended(); });
}

void CptSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
}

void CptSession::press()
{
    if (phase() == Playing && m_engine)
        m_engine->press(responseTimeMs());
}

void CptSession::stopRun()
{
    if (phase() == Playing && m_engine)
        m_engine->stop();
}

bool CptSession::demoStep()
{
    // The demonstration presses every letter but X.
    if (phase() != Playing || !m_engine || m_engine->shown().isEmpty() || m_engine->isX())
        return false;
    return m_engine->press(responseTimeMs());
}

void CptSession::ended()
{
    const GameRecord r = m_engine->record();
    // How late the letters came against their schedule, for the log.
    QList<double> late;
    for (const auto &[due, shown] : m_engine->onsetTimes())
        late << double(shown - due);
    std::sort(late.begin(), late.end());
    if (!late.isEmpty())
        log::info(QStringLiteral("CPT: %1 letters; onset lateness against the schedule p50 %2 ms, p99 %3 ms, max %4 ms")
                      .arg(late.size())
                      .arg(late[late.size() / 2])
                      .arg(late[std::min<qsizetype>(late.size() - 1, qsizetype(late.size() * 0.99))])
                      .arg(late.last()));
    const cpt::Measures m = cpt::measure(m_engine->log());
    // The card shows the chosen duration, also after an early stop.
    finish(r,
           {ResultFigure::number(QStringLiteral("yourScore"), r.score), ResultFigure::time(m_minutes * 60.0),
            ResultFigure::number(QStringLiteral("errors"), m.omissions + m.commissions)},
           m_engine->log());
}

} // namespace kelvara
