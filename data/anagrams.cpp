/*
 * Flattens the nested anagram file into one hash whose key joins language, list name and word
 * length, such as "ru/base/4". The hash is filled on the first look-up and then kept; base(),
 * themed() and wordLanguageFor() each build such a key and query it.
 */
#include "anagrams.h"
#include "datafile.h"
#include <QHash>
#include <QJsonArray>

namespace kelvara::data::anagrams {

namespace {

using Lists = QHash<QString, QList<Entry>>; // "ru/base/4" → entries

const Lists &lists()
{
    static const Lists all = [] {
        Lists out;
        const QJsonObject root = readDataObject(QStringLiteral(":/data/anagrams.json"));
        for (auto lang = root.begin(); lang != root.end(); ++lang)
            for (const char *source : {"base", "themed"}) {
                // A missing language part or list turns into an empty object, so it adds no keys
                // and raises no error.
                const QJsonObject byLength = lang.value().toObject().value(QLatin1String(source)).toObject();
                for (auto len = byLength.begin(); len != byLength.end(); ++len)
                    for (const auto &v : len.value().toArray()) {
                        const QJsonObject o = v.toObject();
                        out[lang.key() + u'/' + QLatin1String(source) + u'/' + len.key()].append(
                            {o.value(QStringLiteral("w")).toString(), o.value(QStringLiteral("h")).toString(),
                             o.value(QStringLiteral("t")).toString()});
                    }
            }
        return out;
    }();
    return all;
}

QList<Entry> list(const QString &language, const char *source, int length)
{
    // The length must be written as in the file's own keys, plain digits without padding. An
    // unknown key gives an empty list.
    return lists().value(language + u'/' + QLatin1String(source) + u'/' + QString::number(length));
}

} // namespace

QString wordLanguageFor(const QString &interfaceLanguage)
{
    // The four-letter base list stands for the whole language. Its key exists only once an entry
    // was appended, so an empty array in the file still leads to English.
    return lists().contains(interfaceLanguage + QStringLiteral("/base/4")) ? interfaceLanguage : QStringLiteral("en");
}

QList<Entry> base(const QString &language, int length) { return list(language, "base", length); }
QList<Entry> themed(const QString &language, int length) { return list(language, "themed", length); }

} // namespace kelvara::data::anagrams
