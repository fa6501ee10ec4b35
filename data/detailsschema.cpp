#include "detailsschema.h"
#include "core/csv.h"
#include "datafile.h"
#include <QHash>
#include <QJsonArray>

namespace kelvara::data {

namespace {

struct Table {
    QList<CodebookEntry> entries;
    QHash<QString, QList<DetailKey>> schema;
    QHash<QString, qsizetype> byGameKey; // "game\nkey" -> index in entries
};

QMap<QString, QString> namesOf(const QJsonObject &o)
{
    QMap<QString, QString> names;
    const QJsonObject n = o.value(QStringLiteral("names")).toObject();
    for (auto it = n.begin(); it != n.end(); ++it)
        names.insert(it.key(), it.value().toString());
    return names;
}

CodebookEntry columnEntry(const QString &file, const QJsonObject &o)
{
    CodebookEntry e;
    e.file = file;
    e.column = o.value(QStringLiteral("column")).toString();
    e.type = o.value(QStringLiteral("type")).toString();
    e.unit = o.value(QStringLiteral("unit")).toString();
    e.meaning = o.value(QStringLiteral("meaning")).toString();
    e.names = namesOf(o);
    return e;
}

const Table &table()
{
    static const Table t = [] {
        Table out;
        const QJsonObject root = readDataObject(QStringLiteral(":/data/details.json"));
        const QJsonObject keys = root.value(QStringLiteral("keys")).toObject();
        for (const QJsonValue &c : root.value(QStringLiteral("sessions")).toArray())
            out.entries.append(columnEntry(QStringLiteral("sessions"), c.toObject()));
        // The games in the table's order.
        for (const QJsonValue &gv : root.value(QStringLiteral("games")).toArray()) {
            const QJsonObject g = gv.toObject();
            const QString game = g.value(QStringLiteral("game")).toString();
            QList<DetailKey> checked;
            for (const QJsonValue &v : g.value(QStringLiteral("keys")).toArray()) {
                const QJsonObject use = v.toObject();
                const QString key = use.value(QStringLiteral("key")).toString();
                const QJsonObject generic = keys.value(key).toObject();
                CodebookEntry e;
                e.file = QStringLiteral("sessions");
                e.gameType = game;
                e.column = QStringLiteral("details.") + key;
                e.type = generic.value(QStringLiteral("type")).toString();
                e.unit = use.contains(QStringLiteral("unit")) ? use.value(QStringLiteral("unit")).toString()
                                                              : generic.value(QStringLiteral("unit")).toString();
                e.meaning = use.contains(QStringLiteral("meaning"))
                                ? use.value(QStringLiteral("meaning")).toString()
                                : generic.value(QStringLiteral("meaning")).toString();
                e.check = use.value(QStringLiteral("check")).toString();
                e.names = namesOf(generic);
                if (e.check == QLatin1String("required"))
                    checked.append({key, e.type == QLatin1String("string")  ? DetailType::String
                                         : e.type == QLatin1String("array") ? DetailType::Array
                                                                            : DetailType::Number});
                else if (e.check == QLatin1String("optional"))
                    checked.append({key, DetailType::OptionalNumber});
                out.byGameKey.insert(game + u'\n' + key, out.entries.size());
                out.entries.append(e);
            }
            if (!checked.isEmpty())
                out.schema.insert(game, checked);
        }
        for (const QJsonValue &c : root.value(QStringLiteral("trials")).toArray())
            out.entries.append(columnEntry(QStringLiteral("trials"), c.toObject()));
        return out;
    }();
    return t;
}

} // namespace

const QList<DetailKey> *detailsSchema(const QString &gameType)
{
    const auto &s = table().schema;
    auto it = s.constFind(gameType);
    return it == s.constEnd() ? nullptr : &it.value();
}

QString detailTypeName(DetailType t)
{
    switch (t) {
    case DetailType::Number:
        return QStringLiteral("number");
    case DetailType::String:
        return QStringLiteral("string");
    case DetailType::OptionalNumber:
        return QStringLiteral("optional_number");
    case DetailType::Array:
        return QStringLiteral("array");
    }
    return {};
}

QStringList codebookLanguages()
{
    return {QStringLiteral("en"), QStringLiteral("ru"), QStringLiteral("es"), QStringLiteral("pt"),
            QStringLiteral("hi"), QStringLiteral("zh"), QStringLiteral("de")};
}

const QList<CodebookEntry> &codebook() { return table().entries; }

const CodebookEntry *detailsEntry(const QString &gameType, const QString &key)
{
    const Table &t = table();
    const auto it = t.byGameKey.constFind(gameType + u'\n' + key);
    return it == t.byGameKey.constEnd() ? nullptr : &t.entries[*it];
}

QStringList codebookColumns(const QString &file)
{
    QStringList out;
    for (const CodebookEntry &e : codebook())
        if (e.file == file && e.gameType.isEmpty())
            out << e.column;
    return out;
}

QString codebookCsv()
{
    csv::Table t;
    for (const char *h : {"file", "game_type", "column", "type", "unit", "check", "meaning"})
        t.text(QString::fromLatin1(h));
    for (const QString &lang : codebookLanguages())
        t.text(QStringLiteral("name_") + lang);
    t.endRow();
    for (const CodebookEntry &e : codebook()) {
        t.text(e.file).text(e.gameType).text(e.column).text(e.type).text(e.unit).text(e.check).text(e.meaning);
        for (const QString &lang : codebookLanguages())
            t.text(e.names.value(lang));
        t.endRow();
    }
    return t.toString();
}

namespace {
// A cell of a Markdown table: its bars escaped, on one line.
QString mdCell(QString text) { return text.replace(u'|', QStringLiteral("\\|")).replace(u'\n', u' '); }

void mdTable(QString &out, const QList<const CodebookEntry *> &rows, bool withCheck)
{
    out += withCheck ? QStringLiteral("| column | type | unit | checked | meaning |")
                     : QStringLiteral("| column | type | unit | meaning |");
    for (const QString &lang : codebookLanguages())
        out += QStringLiteral(" %1 |").arg(lang);
    out += u'\n';
    out += withCheck ? QStringLiteral("|---|---|---|---|---|") : QStringLiteral("|---|---|---|---|");
    for (qsizetype i = 0; i < codebookLanguages().size(); ++i)
        out += QStringLiteral("---|");
    out += u'\n';
    for (const CodebookEntry *e : rows) {
        out += QStringLiteral("| `%1` | %2 | %3 |").arg(mdCell(e->column), e->type, mdCell(e->unit));
        if (withCheck)
            out += QStringLiteral(" %1 |").arg(e->check);
        out += QStringLiteral(" %1 |").arg(mdCell(e->meaning));
        for (const QString &lang : codebookLanguages())
            out += QStringLiteral(" %1 |").arg(mdCell(e->names.value(lang)));
        out += u'\n';
    }
    out += u'\n';
}
} // namespace

QString codebookMarkdown()
{
    QString out = QStringLiteral(
        "# Kelvara export codebook\n\n"
        "Every column of the sessions file (`--export-sessions`, the statistics screen's export) and of the "
        "trials file (`--export-trials`), and every `details` key each game stores, with its type, unit, "
        "meaning and display name in the seven interface languages. The same table, one row per entry, is "
        "`codebook.csv` beside this page and is written beside every exported file as `<name>.codebook.csv`. "
        "Generated by `kelvara --write-codebook DIR`; do not edit by hand.\n\n"
        "In the sessions file a details key is the column `details.<key>`. \"checked\": `required` keys are "
        "checked on every save (a missing or mistyped one is logged), `optional` ones when present. Text cells "
        "that a spreadsheet would run as a formula (beginning with =, +, -, @, a tab, a carriage return or an "
        "apostrophe) carry one leading apostrophe; drop it to get the text back.\n\n");
    QList<const CodebookEntry *> rows;
    QString game;
    const auto flush = [&](const QString &title, bool withCheck) {
        if (rows.isEmpty())
            return;
        out += title + u'\n' + u'\n';
        mdTable(out, rows, withCheck);
        rows.clear();
    };
    for (const CodebookEntry &e : codebook()) {
        const QString here = e.file + u'/' + e.gameType;
        if (here != game) {
            flush(game == QLatin1String("sessions/") ? QStringLiteral("## Sessions file\n\nOne row per session.")
                  : game == QLatin1String("trials/") ? QStringLiteral("## Trials file\n\nOne row per trial.")
                                                     : QStringLiteral("### `%1`").arg(game.section(u'/', 1)),
                  !game.endsWith(u'/'));
            if (game == QLatin1String("sessions/"))
                out += QStringLiteral("## Details keys by game\n\n");
            game = here;
        }
        rows.append(&e);
    }
    flush(game == QLatin1String("trials/") ? QStringLiteral("## Trials file\n\nOne row per trial.")
                                           : QStringLiteral("### `%1`").arg(game.section(u'/', 1)),
          !game.endsWith(u'/'));
    return out;
}

} // namespace kelvara::data
