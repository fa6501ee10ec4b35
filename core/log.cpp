#include "log.h"

Q_LOGGING_CATEGORY(lcKelvara, "kelvara")

namespace kelvara::log {
void warn(const QString &text) { qCWarning(lcKelvara).noquote() << text; }
void warn(const QString &text, const QString &detail) { qCWarning(lcKelvara).noquote() << text << detail; }
void info(const QString &text) { qCInfo(lcKelvara).noquote() << text; }
void debug(const QString &text, const QString &detail)
{
    if (detail.isEmpty())
        qCDebug(lcKelvara).noquote() << text;
    else
        qCDebug(lcKelvara).noquote() << text << detail;
}
} // namespace kelvara::log
