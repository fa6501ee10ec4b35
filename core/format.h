#pragma once
#include <QJsonValue>
#include <QString>

namespace kelvara {
// A duration as shown in game headers and result cards: m:ss.d with whole
// minutes, else s.d (tenths, cut off, not rounded).
QString formatTime(double seconds);
// A JSON value as text: a string as it stands, a number as JSON writes it,
// true/false, an array or object as compact JSON, "null" otherwise.
QString jsonValueText(const QJsonValue &v);
} // namespace kelvara
