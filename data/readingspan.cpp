/*
 * Loads the bilingual sentences once and derives from them a table with one list per content
 * language, which callers receive by interface language.
 */
#include "readingspan.h"
#include "../core/i18n.h"
#include "datafile.h"
#include <QHash>
#include <QJsonArray>

namespace kelvara::data::readingspan {

const QList<Sentence> &sentences()
{
    static const QList<Sentence> all = [] {
        QList<Sentence> out;
        const QJsonObject root = readDataObject(QStringLiteral(":/data/readingspan.json"));
        for (const auto &v : root.value(QStringLiteral("sentences")).toArray()) {
            const QJsonObject o = v.toObject();
            out.append({o.value(QStringLiteral("ru")).toString(), o.value(QStringLiteral("en")).toString(),
                        o.value(QStringLiteral("ok")).toBool(), o.value(QStringLiteral("lastRu")).toString(),
                        o.value(QStringLiteral("lastEn")).toString()});
        }
        return out;
    }();
    return all;
}

QList<Shown> sentencesFor(const QString &language)
{
    // Both lists are filled in one pass, so the same index means the same sentence in either
    // language, with the same ok value.
    static const QHash<QString, QList<Shown>> byContent = [] {
        QHash<QString, QList<Shown>> out;
        for (const Sentence &s : sentences()) {
            out[QStringLiteral("ru")].append({s.ru, s.ok, s.lastRu});
            out[QStringLiteral("en")].append({s.en, s.ok, s.lastEn});
        }
        return out;
    }();
    // contentLanguage() turns the interface language into the key. Only "ru" and "en" exist here;
    // another result would give an empty list.
    return byContent.value(contentLanguage(language, ContentRule::RussianForRussian));
}

} // namespace kelvara::data::readingspan
