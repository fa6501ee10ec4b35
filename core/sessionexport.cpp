/*
 * Streams the session history into a CSV or JSON file and then puts a codebook beside it.
 * exportSessions and exportTrials give writeExportFileThrough a callback that pulls records from
 * the SessionStore one by one and stops at the first refused write. The codebook follows only
 * after the main file succeeded, and its failure turns the whole outcome into a failure.
 */
#include "sessionexport.h"
#include "data/detailsschema.h"
#include "rtkit.h"
#include "sessionstore.h"
#include "statistics.h"
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace kelvara {

namespace {
bool put(QIODevice &out, const QByteArray &b) { return out.write(b) == b.size(); }
} // namespace

bool writeSessionsJson(SessionStore &sessions, QIODevice &out, qsizetype *count)
{
    qsizetype n = 0;
    bool written = put(out, "[\n");
    // Two results are kept apart because a walk stopped by the callback can still report a
    // successful read; `written` is what reveals a refused write.
    const bool read = written && sessions.forEachSession([&](const QJsonObject &s) {
        written = (n == 0 || put(out, ",\n")) && put(out, stats::sessionJsonElement(s));
        ++n;
        return written;
    });
    written = written && put(out, n ? "\n]" : "]");
    if (count)
        *count = n;
    return read && written;
}

QString codebookPathFor(const QString &exportFile)
{
    const QFileInfo info(exportFile);
    const QString name = info.fileName();
    // A dot in first place is no suffix: "a.b.csv" gives "a.b.codebook.csv", but ".csv" gives
    // ".csv.codebook.csv".
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot > 0 ? name.left(dot) : name;
    return info.dir().filePath(base + QStringLiteral(".codebook.csv"));
}

ExportOutcome writeCodebookBeside(const QString &target)
{
    return writeExportFile(codebookPathFor(exportPath(target)), data::codebookCsv().toUtf8());
}

namespace {
// The codebook beside a written export; a failure to write it fails the
// export, naming the codebook.
void addCodebook(HistoryExport &r, const QString &target)
{
    if (!r.outcome.ok)
        return;
    const ExportOutcome book = writeCodebookBeside(target);
    r.codebook = book.file;
    if (!book.ok) {
        r.outcome.ok = false;
        r.outcome.error = QStringLiteral("the codebook %1 could not be written: %2").arg(book.file, book.error);
    }
}
} // namespace

HistoryExport exportSessions(SessionStore &sessions, const QString &target)
{
    HistoryExport r;
    const bool csv = exportPath(target).endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
    r.outcome = writeExportFileThrough(target, [&](QIODevice &out) {
        if (!csv)
            return writeSessionsJson(sessions, out, &r.sessions) && put(out, "\n");
        // The columns come from every session: read once to learn them,
        // once to write the rows.
        stats::SessionsCsv table;
        // The header must be complete before the first row goes out, and a later session may bring
        // a column that earlier ones lack.
        if (!sessions.forEachSession([&](const QJsonObject &s) {
                table.learn(s);
                return true;
            }))
            return false;
        bool written = put(out, table.header());
        return sessions.forEachSession([&](const QJsonObject &s) {
            written = put(out, table.row(s));
            ++r.sessions;
            return written;
        }) && written;
    });
    addCodebook(r, target);
    return r;
}

HistoryExport exportTrials(SessionStore &sessions, const QString &target)
{
    HistoryExport r;
    r.outcome = writeExportFileThrough(target, [&](QIODevice &out) {
        bool written = put(out, rt::trialsCsvHeader().toUtf8());
        // Sessions without trial rows never reach this callback, so the session count can be
        // smaller than the history.
        return sessions.forEachTrials([&](const rt::SessionTrials &t) {
            written = put(out, rt::trialsCsvRows(t).toUtf8());
            ++r.sessions;
            r.trials += t.rows.size();
            return written;
        }) && written;
    });
    addCodebook(r, target);
    return r;
}

} // namespace kelvara
