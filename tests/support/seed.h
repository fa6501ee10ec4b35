#pragma once
// Values written to a data folder's store before the program opens it.
#include "core/sqlitestore.h"
#include <QDir>
#include <QPair>

namespace kelvara::test {

inline bool seedStore(const QString &dataDir, const QList<QPair<QString, QString>> &values)
{
    QString e;
    auto store = SqliteStore::open(QDir(dataDir).filePath(QStringLiteral("kelvara.db")), &e);
    if (!store)
        return false;
    for (const auto &v : values)
        if (!store->set(v.first, v.second).ok)
            return false;
    return true;
}

// A user who has seen the onboarding: home opens as home.
inline bool markOnboarded(const QString &dataDir)
{
    return seedStore(dataDir, {{QStringLiteral("kelvara_onboarded"), QStringLiteral("true")}});
}

} // namespace kelvara::test
