/*
 * Splits each bilingual story into a Russian and an English one on first use and serves the lists
 * by language.
 */
#include "stories.h"
#include "datafile.h"
#include <QHash>
#include <QJsonArray>

namespace kelvara::data::stories {

namespace {
const QHash<QString, QList<Story>> &all()
{
    static const QHash<QString, QList<Story>> table = [] {
        QHash<QString, QList<Story>> out;
        const QJsonArray list =
            readDataObject(QStringLiteral(":/data/stories.json")).value(QStringLiteral("stories")).toArray();
        for (const auto &v : list) {
            const QJsonObject o = v.toObject();
            // The language code also completes the key, as in "keywords_ru". Each story is added
            // to both lists, even with an empty text, so indexes match across languages.
            for (const QString lang : {QStringLiteral("ru"), QStringLiteral("en")}) {
                Story s;
                s.text = o.value(lang).toString();
                for (const auto &k : o.value(QStringLiteral("keywords_") + lang).toArray())
                    s.keywords.append(k.toString());
                s.readSeconds = o.value(QStringLiteral("read_seconds")).toInt(30);
                out[lang].append(s);
            }
        }
        return out;
    }();
    return table;
}
} // namespace

// Call this before inLanguage(), which has no fallback of its own: "de" becomes "en" here but
// gives an empty list there.
QString storyLanguageFor(const QString &interfaceLanguage)
{
    return all().contains(interfaceLanguage) ? interfaceLanguage : QStringLiteral("en");
}

QList<Story> inLanguage(const QString &language) { return all().value(language); }

} // namespace kelvara::data::stories
