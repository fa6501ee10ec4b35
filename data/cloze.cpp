/*
 * Loads the gap phrases of all languages from the JSON resource on the first call and answers
 * later calls from that table.
 */
#include "cloze.h"
#include "datafile.h"
#include <QHash>
#include <QJsonArray>

namespace kelvara::data::cloze {

QList<Phrase> phrasesFor(const QString &language)
{
    static const QHash<QString, QList<Phrase>> byLanguage = [] {
        QHash<QString, QList<Phrase>> out;
        const QJsonObject all =
            readDataObject(QStringLiteral(":/data/cloze.json")).value(QStringLiteral("phrases")).toObject();
        for (auto it = all.begin(); it != all.end(); ++it)
            for (const auto &v : it.value().toArray()) {
                const QJsonObject o = v.toObject();
                QStringList fits;
                for (const auto &w : o.value(QStringLiteral("alsoFits")).toArray())
                    fits.append(w.toString());
                // The subscript creates the language's list when its first phrase arrives, so a
                // language with an empty array gets no entry and reads like an unknown code: an
                // empty list.
                out[it.key()].append(
                    {o.value(QStringLiteral("text")).toString(), o.value(QStringLiteral("answerEn")).toString(), fits});
            }
        return out;
    }();
    return byLanguage.value(language);
}

} // namespace kelvara::data::cloze
