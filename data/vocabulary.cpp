#include "vocabulary.h"
#include "datafile.h"
#include <QHash>
#include <QJsonArray>

namespace kelvara::data::vocabulary {

QString Entry::word(const QString &language) const
{
    static const QList<QString Entry::*> columns{&Entry::en, &Entry::ru, &Entry::es, &Entry::pt,
                                                 &Entry::de, &Entry::zh, &Entry::hi};
    const qsizetype i = languages().indexOf(language);
    return i < 0 ? QString() : this->*columns[i];
}

const QList<Entry> &entries()
{
    static const QList<Entry> all = [] {
        QList<Entry> out;
        const QJsonObject root = readDataObject(QStringLiteral(":/data/vocabulary.json"));
        for (const auto &v : root.value(QStringLiteral("entries")).toArray()) {
            const QJsonObject o = v.toObject();
            const auto text = [&o](const char *key) { return o.value(QLatin1String(key)).toString(); };
            QStringList also;
            for (const auto &t : o.value(QStringLiteral("also")).toArray())
                also.append(t.toString());
            out.append({text("en"), text("ru"), text("es"), text("pt"), text("de"), text("zh"), text("hi"), text("cat"),
                        also});
        }
        return out;
    }();
    return all;
}

const Entry *byEnglish(const QString &english)
{
    static const QHash<QString, const Entry *> index = [] {
        QHash<QString, const Entry *> out;
        for (const Entry &e : entries())
            out.insert(e.en, &e);
        return out;
    }();
    return index.value(english);
}

const QStringList &topics()
{
    static const QStringList all{QStringLiteral("concepts"),   QStringLiteral("numbers"), QStringLiteral("people"),
                                 QStringLiteral("body"),       QStringLiteral("food"),    QStringLiteral("animals"),
                                 QStringLiteral("nature"),     QStringLiteral("colors"),  QStringLiteral("home"),
                                 QStringLiteral("places"),     QStringLiteral("time"),    QStringLiteral("verbs"),
                                 QStringLiteral("adjectives"), QStringLiteral("basics")};
    return all;
}

const QStringList &languages()
{
    static const QStringList all{QStringLiteral("en"), QStringLiteral("ru"), QStringLiteral("es"), QStringLiteral("pt"),
                                 QStringLiteral("de"), QStringLiteral("zh"), QStringLiteral("hi")};
    return all;
}

QString targetFor(const QString &base, const QString &chosen)
{
    if (languages().contains(chosen) && chosen != base)
        return chosen;
    static const QHash<QString, QString> usual{{QStringLiteral("en"), QStringLiteral("es")}};
    return usual.value(base, QStringLiteral("en"));
}

} // namespace kelvara::data::vocabulary
