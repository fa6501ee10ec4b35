/*
 * Reads the game type and numbers of one session record and brings retired game types into their
 * current form. applyLegacyRewrite changes the record in place, while effectiveGameType only gives
 * the resulting type and leaves the record alone; both decide by isLegacyType. numberField keeps a
 * missing number apart from a zero.
 */
#include "sessionrecord.h"
#include <QJsonValue>
#include <cmath>

namespace kelvara {

namespace {
const QString kWord = QStringLiteral("word_mnemonics");
const QString kNumber = QStringLiteral("number_mnemonics");
} // namespace

bool isLegacyType(const QString &t) { return t == kWord || t == kNumber; }

bool applyLegacyRewrite(QJsonObject &record)
{
    const QString type = record.value(QStringLiteral("game_type")).toString();
    if (!isLegacyType(type))
        return false;
    const QJsonValue mode = record.value(QStringLiteral("mode"));
    // Missing, null and empty text count as no mode; a value of another kind, such as a number,
    // stays.
    const bool hasMode = !mode.isUndefined() && !mode.isNull() && !(mode.isString() && mode.toString().isEmpty());
    if (!hasMode)
        record.insert(QStringLiteral("mode"), type == kWord ? QStringLiteral("words") : QStringLiteral("numbers"));
    record.insert(QStringLiteral("game_type"), QStringLiteral("mnemonics"));
    return true;
}

QString effectiveGameType(const QJsonObject &record)
{
    const QJsonValue v = record.value(QStringLiteral("game_type"));
    if (!v.isString())
        return {};
    const QString t = v.toString();
    return isLegacyType(t) ? QStringLiteral("mnemonics") : t;
}

std::optional<double> numberField(const QJsonObject &record, const QString &key)
{
    const QJsonValue v = record.value(key);
    if (!v.isDouble())
        return std::nullopt;
    return v.toDouble();
}

bool isValidTime(std::optional<double> t) { return t && std::isfinite(*t) && *t > 0 && *t <= 86400; }

} // namespace kelvara
