/*
 * Reads route parameters as text and falls back to the caller's default where the text gives no
 * usable value.
 */
#include "preset.h"
#include <limits>

namespace kelvara::preset {

QString str(const QVariantMap &params, const QString &name, const QString &def)
{
    const QString v = params.value(name).toString();
    return v.isEmpty() ? def : v;
}

// "12px" gives 12 and " -7" gives -7, while "abc" or a lone sign gives the default.
int num(const QVariantMap &params, const QString &name, int def)
{
    if (!params.contains(name))
        return def;
    const QString v = params.value(name).toString();
    qsizetype i = 0;
    while (i < v.size() && v.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < v.size() && (v.at(i) == QLatin1Char('-') || v.at(i) == QLatin1Char('+'))) {
        negative = v.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    bool any = false;
    while (i < v.size() && v.at(i) >= QLatin1Char('0') && v.at(i) <= QLatin1Char('9')) {
        any = true;
        value = value * 10 + (v.at(i).unicode() - '0');
        // Capping inside the loop keeps value * 10 within qint64 however many digits follow; the
        // result stops at 2147483647 or its negative.
        if (value > std::numeric_limits<int>::max())
            value = std::numeric_limits<int>::max();
        ++i;
    }
    if (!any)
        return def;
    return int(negative ? -value : value);
}

int numIn(const QVariantMap &params, const QString &name, int min, int max, int def)
{
    const int v = num(params, name, def);
    // Not clamped: 9 in a range of 1 to 5 with default 3 gives 3, not 5.
    return v < min || v > max ? def : v;
}

bool flag(const QVariantMap &params, const QString &name, bool def)
{
    if (!params.contains(name))
        return def;
    const QString v = params.value(name).toString();
    // The match is exact and case-sensitive, so "True" gives the default.
    if (v == QLatin1String("1") || v == QLatin1String("true"))
        return true;
    if (v == QLatin1String("0") || v == QLatin1String("false"))
        return false;
    return def;
}

bool isPreset(const QVariantMap &params) { return params.value(QStringLiteral("wu")).toString() == QLatin1String("1"); }

} // namespace kelvara::preset
