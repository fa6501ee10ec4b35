/*
 * Keeps one rule set per interface language, parsed from the JSON resource on first use, and tests
 * single characters against it.
 */
#include "fluency.h"
#include "datafile.h"
#include <QHash>
#include <QJsonArray>

namespace kelvara::data::fluency {

bool Language::allows(QChar c) const
{
    // The character is lowered before the search, so the alphabet has to be stored in lower case.
    // The ranges below see it unlowered.
    if (alphabet.contains(c.toLower()))
        return true;
    // Both bounds count: a range of 1072 to 1103 accepts 1072 and 1103 but not 1104.
    for (const auto &[from, to] : ranges)
        if (c.unicode() >= from && c.unicode() <= to)
            return true;
    return false;
}

const Language &forLanguage(const QString &interfaceLanguage)
{
    static const QHash<QString, Language> table = [] {
        QHash<QString, Language> out;
        const QJsonObject all =
            readDataObject(QStringLiteral(":/data/fluency.json")).value(QStringLiteral("languages")).toObject();
        for (auto it = all.begin(); it != all.end(); ++it) {
            const QJsonObject o = it.value().toObject();
            Language l;
            l.letters = o.value(QStringLiteral("letters")).toString();
            l.alphabet = o.value(QStringLiteral("alphabet")).toString();
            for (const auto &r : o.value(QStringLiteral("ranges")).toArray())
                l.ranges.append({r.toArray().at(0).toInt(), r.toArray().at(1).toInt()});
            l.vowels = o.value(QStringLiteral("vowels")).toString();
            // Three applies when the field is missing or not a number, the same as the member's
            // initial value.
            l.minLength = o.value(QStringLiteral("minLength")).toInt(3);
            l.prefix = o.value(QStringLiteral("prefix")).toString();
            out.insert(it.key(), l);
        }
        return out;
    }();
    // The "en" entry answers for each code without its own, so the data has to contain it.
    const auto it = table.constFind(interfaceLanguage);
    return it != table.constEnd() ? *it : *table.constFind(QStringLiteral("en"));
}

} // namespace kelvara::data::fluency
