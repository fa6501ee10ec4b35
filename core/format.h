#pragma once
#include <QString>

namespace kelvara {
// A duration as shown in game headers and result cards: m:ss.d with whole
// minutes, else s.d (tenths, cut off, not rounded).
QString formatTime(double seconds);
} // namespace kelvara
