#include "format.h"
#include <cmath>

namespace kelvara {

QString formatTime(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    const qint64 tenths = qint64(std::floor(seconds * 10 + 1e-6));
    const qint64 m = tenths / 600;
    const qint64 s = (tenths / 10) % 60;
    const qint64 d = tenths % 10;
    if (m > 0)
        return QStringLiteral("%1:%2.%3").arg(m).arg(s, 2, 10, QLatin1Char('0')).arg(d);
    return QStringLiteral("%1.%2").arg(s).arg(d);
}

} // namespace kelvara
