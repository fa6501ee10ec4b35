/*
 * Loads the test items and their translations from one JSON resource on first use. Items hold
 * English words only, and these serve as keys into the translations when options() builds the
 * answers for a language.
 */
#include "rmet.h"
#include "datafile.h"
#include <QHash>
#include <QJsonArray>

namespace kelvara::data::rmet {

namespace {
struct Table {
    QList<Item> items;
    QHash<QString, QHash<QString, QString>> words; // English → language → word
};

const Table &table()
{
    static const Table t = [] {
        Table out;
        const QJsonObject root = readDataObject(QStringLiteral(":/data/rmet.json"));
        for (const auto &v : root.value(QStringLiteral("items")).toArray()) {
            const QJsonObject o = v.toObject();
            Item it{o.value(QStringLiteral("target")).toString(), {}};
            for (const auto &d : o.value(QStringLiteral("distractors")).toArray())
                it.distractors.append(d.toString());
            out.items.append(it);
        }
        const QJsonObject words = root.value(QStringLiteral("words")).toObject();
        for (auto w = words.begin(); w != words.end(); ++w) {
            const QJsonObject byLanguage = w.value().toObject();
            for (auto l = byLanguage.begin(); l != byLanguage.end(); ++l)
                out.words[w.key()].insert(l.key(), l.value().toString());
        }
        return out;
    }();
    return t;
}
} // namespace

const QList<Item> &items() { return table().items; }

// Both lookups give an empty value when they find nothing, so an unknown word, a missing language
// and an empty translation all end in the English word.
QString word(const QString &english, const QString &language)
{
    const QString w = table().words.value(english).value(language);
    return w.isEmpty() ? english : w;
}

// The right answer is at index 0 and the distractors follow in file order, so a caller must mix
// them before display and remember where the target went.
QStringList options(const Item &item, const QString &language)
{
    QStringList out{word(item.target, language)};
    for (const QString &d : item.distractors)
        out.append(word(d, language));
    return out;
}

} // namespace kelvara::data::rmet
