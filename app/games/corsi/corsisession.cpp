/*
 * Keeps the direction and start length in m_settings, fed by the two option rows and by the route,
 * and redraws the rows after each change so that they show what will be played.
 */
#include "corsisession.h"

namespace kelvara {

CorsiSession::CorsiSession(QObject *parent) : SpanSession(parent)
{
    connect(&m_directions, &OptionModel::chosen, this, [this](const QString &id) {
        // Forward is open at any time; a locked backward leaves the setting alone, and the refresh
        // puts the selection back.
        if (id == QLatin1String("forward") || !isLevelLocked(QStringLiteral("backward")))
            m_settings.backward = id == QLatin1String("backward");
        refreshOptions();
    });
    connect(&m_lengths, &OptionModel::chosen, this, [this](const QString &id) {
        m_settings.startLength = std::clamp(id.toInt(), 2, 4);
        refreshOptions();
    });
    connect(this, &GameSession::levelsChanged, this, [this] {
        // A preset keeps its backward direction even while that level is locked.
        if (!isPreset() && isLevelLocked(QStringLiteral("backward")))
            m_settings.backward = false;
        refreshOptions();
    });
    refreshOptions();
}

void CorsiSession::ready()
{
    m_settings.backward = presetStr(QStringLiteral("mode"), QStringLiteral("forward")) == QLatin1String("backward");
    // Read after the direction, because the upper limit is worked out from m_settings.
    m_settings.startLength = presetNumIn(QStringLiteral("startLen"), 2, span::maxLength(m_settings), 3);
    loadLevels();
    refreshOptions();
}

void CorsiSession::refreshOptions()
{
    setDirectionOptions(m_directions, m_settings.backward, QStringLiteral("forward"), QStringLiteral("backward"));
    QList<Option> lengths;
    for (int n : {2, 3, 4})
        lengths.append({QString::number(n), {}, QString::number(n), {}, true, false, m_settings.startLength == n});
    m_lengths.setOptions(lengths);
    emit runChanged();
}

} // namespace kelvara
