#pragma once
// The one table of every `details` key each game type stores, and of every
// column of the sessions and trials exports: its type, unit, meaning and
// display name in each interface language. Saving checks a record against
// the keys the table marks as checked (only warnings); the codebook of the
// exports is written from the same table.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace kelvara::data {

enum class DetailType { Number, String, OptionalNumber, Array };

struct DetailKey {
    QString key;
    DetailType type;
};

// The checked keys of a game type, in the order they are checked; null
// when the type has no checked key.
const QList<DetailKey> *detailsSchema(const QString &gameType);
QString detailTypeName(DetailType t);

// One entry of the codebook: a column of an export file or a details key
// of a game type.
struct CodebookEntry {
    QString file;     // "sessions" or "trials"
    QString gameType; // empty for a column every row has
    QString column;   // as in the file's header ("details.<key>" for a details key)
    QString type;     // number, string, boolean, array
    QString unit;
    // For a details key: "required", "optional" (type-checked when present)
    // or empty (not checked).
    QString check;
    QString meaning;              // English: what it is and how it is computed
    QMap<QString, QString> names; // language code -> display name
};

// The interface languages, in the order the codebook lists their names.
QStringList codebookLanguages();
// Every entry: the sessions columns, every game's details keys (games in
// the table's order), then the trials columns.
const QList<CodebookEntry> &codebook();
// The entry of a details key of a game type; null when the table has none.
const CodebookEntry *detailsEntry(const QString &gameType, const QString &key);
// The sessions columns the codebook describes, in order (without details).
QStringList codebookColumns(const QString &file);

// The codebook as CSV (one row per entry: file, game_type, column, type,
// unit, check, meaning, then name_<language> for each language) and as a
// readable Markdown page.
QString codebookCsv();
QString codebookMarkdown();

} // namespace kelvara::data
