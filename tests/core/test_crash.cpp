// Saves cut short by a hard kill: a child process saves sessions as fast as
// it can and is killed with SIGKILL at random moments. After every kill each
// save that returned is stored, each stored session is queued for the
// remote table, and the store opens cleanly and passes SQLite's check.
#include "core/remotetable.h"
#include "core/sessionstore.h"
#include "core/sqlitestore.h"
#include "support/childmode.h"
#include "support/testhttpserver.h"
#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace kelvara;

namespace {

// A remote table that takes rows and never answers: every row waits in the
// outbox, as when the network is down.
struct SilentTable final : RemoteTable {
    bool configured() const override { return true; }
    void upsert(const QJsonArray &, Done) override {}
};

struct FixedRandom final : RandomSource {
    double next() override { return QRandomGenerator::global()->generateDouble(); }
};

// The child: opens the store, says "ready", then saves until it is killed,
// writing each returned save's id on its own line.
const test::RegisterChild saver(QStringLiteral("crash-saver"), [](const QStringList &args) {
    QString e;
    auto store = SqliteStore::open(args.value(0), &e);
    if (!store) {
        std::fprintf(stderr, "%s\n", qPrintable(e));
        return 1;
    }
    SystemClock clock;
    FixedRandom random;
    ActiveProfile profile;
    profile.person = QStringLiteral("Guest");
    SilentTable table;
    RemoteSync sync(&table, store.get(), &profile);
    SessionStore::Deps d;
    d.store = store.get();
    d.clock = &clock;
    d.random = &random;
    d.profile = &profile;
    d.remote = &sync;
    SessionStore sessions(d);
    std::printf("ready\n");
    std::fflush(stdout);
    for (int i = 0;; ++i) {
        const QJsonObject saved = sessions.saveSession(
            QJsonObject{{"game_type", "stroop"}, {"score", i}, {"time_seconds", 1.5}, {"errors", 0}});
        std::printf("%s\n", qPrintable(saved.value(QStringLiteral("id")).toString()));
        std::fflush(stdout);
    }
});

struct Check {
    QString problem;
    QSet<QString> stored;
};

Check inspect(const QString &path)
{
    Check c;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        c.problem = QStringLiteral("cannot open: ") + QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return c;
    }
    auto scalar = [&](const char *sql) {
        sqlite3_stmt *s = nullptr;
        QString out;
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            out = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        return out;
    };
    if (const QString ok = scalar("PRAGMA integrity_check"); ok != QLatin1String("ok"))
        c.problem = QStringLiteral("integrity check: ") + ok;
    const QString unqueued = scalar("SELECT COUNT(*) FROM sessions s WHERE s.queued = 0 OR NOT EXISTS "
                                    "(SELECT 1 FROM outbox o WHERE o.id = json_extract(s.body, '$.id'))");
    if (unqueued != QLatin1String("0"))
        c.problem = QStringLiteral("%1 stored sessions are not queued").arg(unqueued);
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, "SELECT json_extract(body, '$.id') FROM sessions", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        c.stored.insert(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0))));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return c;
}

} // namespace

TEST(CrashDuringSave, NoReturnedSaveIsLostAndEveryStoredSessionIsQueued)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kelvara.db");
    const int cycles =
        qEnvironmentVariableIsSet("KELVARA_CRASH_CYCLES") ? qEnvironmentVariableIntValue("KELVARA_CRASH_CYCLES") : 200;
    int returned = 0;
    int cutShort = 0; // kills that landed inside a save (a save begun, not returned)
    qsizetype storedBefore = 0;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--child", "crash-saver", path});
        ASSERT_TRUE(child.waitForStarted(10000));
        ASSERT_TRUE(test::waitFor([&] { return child.canReadLine() || child.state() != QProcess::Running; }, 30000));
        ASSERT_EQ(child.readLine(), QByteArray("ready\n")) << child.readAllStandardError().constData();
        // Somewhere in the stream of saves.
        QThread::usleep(QRandomGenerator::global()->bounded(500, 25000));
        ::kill(pid_t(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(10000));
        QStringList ids;
        for (const QByteArray &line : child.readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                ids << QString::fromUtf8(line);
        const Check c = inspect(path);
        ASSERT_TRUE(c.problem.isEmpty()) << "cycle " << cycle << ": " << c.problem.toStdString();
        for (const QString &id : ids)
            ASSERT_TRUE(c.stored.contains(id))
                << "cycle " << cycle << ": returned save " << id.toStdString() << " lost";
        returned += int(ids.size());
        if (c.stored.size() > storedBefore + ids.size())
            ++cutShort; // a save was written but killed before it returned
        storedBefore = c.stored.size();
        // The store opens cleanly for the next run.
        QString e;
        ASSERT_TRUE(SqliteStore::open(path, &e)) << e.toStdString();
    }
    std::printf("%d kills, %d returned saves, %d saves stored but killed before returning\n", cycles, returned,
                cutShort);
    EXPECT_GT(returned, 0);
}
