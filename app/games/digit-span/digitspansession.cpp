#include "digitspansession.h"

namespace kelvara {

DigitSpanSession::DigitSpanSession(QObject *parent) : SpanSession(parent)
{
    connect(&m_directions, &OptionModel::chosen, this, [this](const QString &id) {
        if (id == QLatin1String("forward") || !isLevelLocked(QStringLiteral("backward")))
            m_settings.backward = id == QLatin1String("backward");
        refreshOptions();
    });
    connect(&m_lengths, &OptionModel::chosen, this, [this](const QString &id) {
        m_settings.startLength = std::clamp(id.toInt(), 3, 5);
        refreshOptions();
    });
    connect(this, &GameSession::levelsChanged, this, [this] {
        // Backward chosen before the unlocks changed goes back to forward;
        // a preset keeps its direction.
        if (!isPreset() && isLevelLocked(QStringLiteral("backward")))
            m_settings.backward = false;
        refreshOptions();
    });
    refreshOptions();
}

void DigitSpanSession::ready()
{
    // A route may start at any length the game has; another direction
    // text or length gives the default.
    m_settings.backward = presetStr(QStringLiteral("mode"), QStringLiteral("forward")) == QLatin1String("backward");
    m_settings.startLength = presetNumIn(QStringLiteral("startLen"), 2, span::maxLength(m_settings), 4);
    loadLevels();
    refreshOptions();
}

void DigitSpanSession::refreshOptions()
{
    setDirectionOptions(m_directions, m_settings.backward, QStringLiteral("directionForward"),
                        QStringLiteral("directionBackward"));
    QList<Option> lengths;
    for (int n : {3, 4, 5})
        lengths.append({QString::number(n), {}, QString::number(n), {}, true, false, m_settings.startLength == n});
    m_lengths.setOptions(lengths);
    emit runChanged();
}

void DigitSpanSession::runEnded(const span::Engine &engine)
{
    m_settings.startLength = engine.length();
    refreshOptions();
}

} // namespace kelvara
