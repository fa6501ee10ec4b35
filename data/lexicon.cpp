/*
 * Loads a set of words per language on first use, so that each later check is a hash lookup.
 */
#include "lexicon.h"
#include "datafile.h"
#include <QHash>
#include <QJsonArray>
#include <QSet>

namespace kelvara::data::lexicon {

// The text is compared as given, so the caller must lower it first. An unknown language answers
// false, the same as an unlisted word.
bool isRealWord(const QString &language, const QString &lowerCaseText)
{
    static const QHash<QString, QSet<QString>> byLanguage = [] {
        QHash<QString, QSet<QString>> out;
        const QJsonObject all = readDataObject(QStringLiteral(":/data/lexicon.json"));
        for (auto it = all.begin(); it != all.end(); ++it)
            for (const auto &v : it.value().toArray())
                out[it.key()].insert(v.toString());
        return out;
    }();
    const auto it = byLanguage.constFind(language);
    return it != byLanguage.constEnd() && it->contains(lowerCaseText);
}

} // namespace kelvara::data::lexicon
