#pragma once
// Diagnostic log of the core services. Storage and network failures are
// written here with fixed texts and the program goes on.
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcKelvara)

namespace kelvara::log {
void warn(const QString &text);
void warn(const QString &text, const QString &detail);
void info(const QString &text);
void debug(const QString &text, const QString &detail = {});
} // namespace kelvara::log
