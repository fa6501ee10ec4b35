#pragma once
// The exports of the whole history, written as the sessions are read (one
// row at a time): the same files as the tables built from the whole list.
#include "exportfile.h"
#include <QIODevice>

namespace kelvara {

class SessionStore;

struct HistoryExport {
    // Not ok when the file or the codebook beside it could not be written.
    ExportOutcome outcome;
    QString codebook;       // the codebook's file name
    qsizetype sessions = 0; // sessions written (with trials: sessions that have them)
    qsizetype trials = 0;   // trial rows written
};

// Where the codebook of an exported file goes: beside it, its last
// suffix replaced ("sessions.csv" -> "sessions.codebook.csv").
QString codebookPathFor(const QString &exportFile);
// Writes the codebook beside an exported file (a path or file URL).
ExportOutcome writeCodebookBeside(const QString &target);

// Every session: a CSV table for a `.csv` name, else the indented JSON array.
HistoryExport exportSessions(SessionStore &sessions, const QString &target);
// The per-trial table of every session that has one. Both write the
// codebook beside the file.
HistoryExport exportTrials(SessionStore &sessions, const QString &target);
// The indented JSON array of every session, without its last line break;
// false when the sessions could not be read or `out` refused them.
bool writeSessionsJson(SessionStore &sessions, QIODevice &out, qsizetype *count = nullptr);

} // namespace kelvara
