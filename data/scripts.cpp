/*
 * Loads the character scripts and the default script of each language from one JSON resource on
 * first use. Lookups then read the static table, so pointers to scripts stay valid.
 */
#include "scripts.h"
#include "../core/log.h"
#include "datafile.h"
#include <QHash>
#include <QJsonArray>

namespace kelvara::data {

namespace {
struct Table {
    QList<Script> scripts;
    QHash<QString, QString> defaults;
    QString fallback;
};

const Table &table()
{
    static const Table t = [] {
        Table out;
        const QJsonObject root = readDataObject(QStringLiteral(":/data/scripts.json"));
        for (const auto &v : root.value(QStringLiteral("scripts")).toArray()) {
            const QJsonObject o = v.toObject();
            Script s{o.value(QStringLiteral("id")).toString(), o.value(QStringLiteral("labelKey")).toString(), {}};
            // Characters are code points: split by UCS-4 so that none is cut.
            for (const char32_t cp : o.value(QStringLiteral("chars")).toString().toUcs4())
                s.chars << QString::fromUcs4(&cp, 1);
            out.scripts.append(s);
        }
        const QJsonObject defaults = root.value(QStringLiteral("defaultByLanguage")).toObject();
        for (auto it = defaults.begin(); it != defaults.end(); ++it)
            out.defaults.insert(it.key(), it.value().toString());
        out.fallback = root.value(QStringLiteral("defaultScript")).toString();
        // Only an empty script list is reported; the program then continues with no scripts.
        if (out.scripts.isEmpty())
            log::warn(QStringLiteral("The script table could not be read"));
        return out;
    }();
    return t;
}
} // namespace

const QList<Script> &scripts() { return table().scripts; }

const Script *scriptById(const QString &id)
{
    for (const auto &s : table().scripts)
        if (s.id == id)
            return &s;
    return nullptr;
}

// A language without an entry gets the general default. The result is an id, which scriptById()
// turns into a script.
QString defaultScriptFor(const QString &language) { return table().defaults.value(language, table().fallback); }

} // namespace kelvara::data
