#pragma once
// The backup document: every stored `kelvara_` key in one JSON document, and
// the restore that writes such a document back.
#include "kvstore.h"
#include "seams.h"
#include <QStringList>
#include <QVariantMap>

namespace kelvara {

struct BackupBuild {
    bool ok = true;
    QString error;
    QString text;
};

struct RestoreResult {
    bool ok = false;
    // Why a restore was refused: a translation key and the values of its
    // placeholders; `message` gives the text shown to the user.
    QString errorKey;
    QVariantMap errorValues;
    QString message(const QString &language) const;
    int restored = 0;
    QStringList keys;
    QString safetyCopy; // the document of the data as it was before
};

BackupBuild buildBackupJSON(KeyValueStore &store, const QString &appVersion, const WallClock &clock);

// Validates the whole document (envelope and the shape of every value of a
// known key) before anything is written; then saves the current data as a
// backup document in `safetyDir` and writes all entries in one multi-set.
RestoreResult restoreBackupJSON(KeyValueStore &store, const QString &text, const QString &appVersion,
                                const WallClock &clock, const QString &safetyDir);

// Checks a value of a known key against its stored shape; an empty result
// means it fits (or the key is not a known one).
QString checkStoredShape(const QString &key, const QString &value);

} // namespace kelvara
