/*
 * Connects the symbol-digit engine to the game screen. A preset or the duration row sets the
 * length, beginPlay() builds an engine with it, and the engine's hooks come back as state changes,
 * tick sounds and finally ended(), which turns the counts into a record.
 */
#include "sdmtsession.h"
#include "core/i18n.h"

namespace kelvara {

namespace {
const QList<int> kDurations{60, 90, 120};
} // namespace

SdmtSession::SdmtSession(QObject *parent) : GameSession(parent)
{
    connect(&m_durations, &OptionModel::chosen, this, [this](const QString &id) {
        // An id outside the list leaves the duration as it was; the row is rebuilt either way.
        if (kDurations.contains(id.toInt()))
            m_duration = id.toInt();
        refresh();
    });
}

void SdmtSession::ready()
{
    // A duration off the row plays a minute.
    const int n = presetNum(QStringLiteral("duration"), 60);
    m_duration = kDurations.contains(n) ? n : 60;
    refresh();
}

void SdmtSession::refresh()
{
    // Without a language service the durations appear with no unit.
    const QString unit = services().language ? services().language->text(QStringLiteral("secShort")) : QString();
    m_durations.setOptions(countRow(kDurations, m_duration, unit));
    emit stateChanged();
}

QVariantList SdmtSession::key() const
{
    QVariantList out;
    if (!m_engine)
        return out;
    for (int d : m_engine->key())
        out.append(d);
    return out;
}

QString SdmtSession::symbol() const
{
    // Empty unless a run is going, so no symbol lingers after time is up.
    return m_engine && m_engine->running() ? sdmt::symbols()[m_engine->symbol()] : QString();
}

void SdmtSession::beginPlay()
{
    // Replacing the engine destroys the previous one, whose destructor cancels its timers.
    m_engine.emplace(timers(), clock(), random());
    m_engine->start(m_duration, {[this] { emit stateChanged(); },
                                 [this](int) { emit sound(QStringLiteral("sndTimerTick")); }, [this] { ended(); }});
    emit stateChanged();
}

void SdmtSession::abandonPlay()
{
    // Cancels the timers without building a record.
    if (m_engine)
        m_engine->cancel();
}

void SdmtSession::answer(int digit)
{
    if (phase() == Playing && m_engine)
        m_engine->answer(digit, responseTimeMs());
}

bool SdmtSession::demoStep()
{
    // Refuses while a mark shows, since the engine would drop the answer.
    if (phase() != Playing || !m_engine || !m_engine->running() || !m_engine->mark().isEmpty())
        return false;
    answer(m_engine->key()[m_engine->symbol()]);
    return true;
}

void SdmtSession::ended()
{
    emit sound(QStringLiteral("sndTimerEnd"));
    emit stateChanged();
    GameRecord r;
    // 30 hits and 2 errors give 3000 - 100 = 2900; many errors stop at 0 rather than going
    // negative.
    r.score = std::max(0, 100 * m_engine->hits() - 50 * m_engine->errors());
    r.timeSeconds = m_duration;
    r.difficulty = QStringLiteral("medium");
    r.mode = QStringLiteral("%1s").arg(m_duration);
    r.errors = m_engine->errors();
    r.details = QJsonObject{{QStringLiteral("rate_per_min"), sdmt::ratePerMinute(m_engine->hits(), m_duration)},
                            {QStringLiteral("hits"), m_engine->hits()}};
    finish(r, ResultFigure::scoreTimeErrors(r), m_engine->log());
}

} // namespace kelvara
