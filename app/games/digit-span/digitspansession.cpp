#include "digitspansession.h"

namespace kelvara {

DigitSpanSession::DigitSpanSession(QObject *parent) : SpanSession(parent)
{
    useDirectionAndLength(m_settings, {3, 4, 5}, QStringLiteral("directionForward"),
                          QStringLiteral("directionBackward"));
}

void DigitSpanSession::runEnded(const span::Engine &engine)
{
    m_settings.startLength = engine.length();
    refreshDirectionAndLength();
}

} // namespace kelvara
