/*
 * Opens a database file in a folder that is deleted with the object, and can reopen it on the same
 * data.
 */
#pragma once
// A real SQLite store in a temporary folder.
#include "core/sqlitestore.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace kelvara::test {

struct TempStore {
    explicit TempStore(bool sessionRows = true) : rows(sessionRows) { open(); }
    void open()
    {
        // Closes the old store before the same file is opened again.
        store.reset();
        QString e;
        SqliteStore::Options o;
        o.sessionRows = rows;
        store = SqliteStore::open(dir.filePath(QStringLiteral("kelvara.db")), o, &e);
        EXPECT_TRUE(store) << e.toStdString();
    }
    QString path() const { return dir.filePath(QStringLiteral("kelvara.db")); }
    // Declared before the store, so it is destroyed after it and the file is closed when the
    // folder goes.
    QTemporaryDir dir;
    bool rows;
    std::unique_ptr<SqliteStore> store;
};

} // namespace kelvara::test
