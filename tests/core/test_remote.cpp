// The remote copy of saved sessions against a local table server: the
// request, the conflict rule, the outbox and the one-time migration.
#include "core/remotetable.h"
#include "core/sessionstore.h"
#include "support/logcapture.h"
#include "support/tempstore.h"
#include "support/testhttpserver.h"
#include "support/virtualtime.h"
#include <QNetworkAccessManager>
#include <QUrlQuery>

using namespace kelvara;
using namespace kelvara::test;

namespace {

QJsonObject session(const QString &id, const QString &type = "stroop")
{
    return QJsonObject{{"id", id},
                       {"game_type", type},
                       {"score", 12},
                       {"time_seconds", 30.5},
                       {"difficulty", ""},
                       {"errors", 1},
                       {"details", QJsonObject{{"hits", 12}}},
                       {"timestamp", "2026-12-15T09:30:00.000Z"}};
}

// Sessions m000, m001, ... of an earlier release, to copy.
QList<QJsonObject> numbered(int n)
{
    QList<QJsonObject> out;
    for (int i = 0; i < n; ++i)
        out.append(session(QStringLiteral("m%1").arg(i, 3, 10, QLatin1Char('0'))));
    return out;
}

struct Remote {
    explicit Remote(const QString &address, const QString &key = "sb_publishable_test")
        : table(&nam, RemoteConfig{address, key}), sync(&table, temp.store.get(), &profile)
    {
    }
    TempStore temp;
    ActiveProfile profile;
    QNetworkAccessManager nam;
    HttpRemoteTable table;
    RemoteSync sync;
};

} // namespace

TEST(RemoteRow, CarriesEveryFieldWithItsDefaults)
{
    ActiveProfile none;
    const QJsonObject row = buildRemoteRow(session("a"), none);
    EXPECT_EQ(row.value("person").toString(), QStringLiteral("Rilan"));
    EXPECT_TRUE(row.value("difficulty").isNull()); // empty text
    EXPECT_TRUE(row.value("mode").isNull());       // absent
    EXPECT_EQ(row.value("session_tag").toString(), QStringLiteral("manual"));
    for (const char *k : {"weekday", "duration_preset", "warmup_id", "stack_active"})
        EXPECT_TRUE(row.value(k).isNull()) << k;
    EXPECT_EQ(row.value("client_timestamp").toString(), QStringLiteral("2026-12-15T09:30:00.000Z"));
    EXPECT_EQ(row.size(), 15);

    ActiveProfile p;
    p.person = "Гость";
    QJsonObject tagged = session("b");
    tagged.remove("errors");
    tagged.remove("details");
    tagged.insert("session_tag", "warmup");
    tagged.insert("weekday", 2);
    const QJsonObject r2 = buildRemoteRow(tagged, p);
    EXPECT_EQ(r2.value("person").toString(), QStringLiteral("Гость"));
    EXPECT_EQ(r2.value("errors").toInt(), 0);
    EXPECT_EQ(r2.value("details").toObject(), QJsonObject());
    EXPECT_EQ(r2.value("session_tag").toString(), QStringLiteral("warmup"));
    EXPECT_EQ(r2.value("weekday").toInt(), 2);
    tagged.insert("person", "Pro");
    EXPECT_EQ(buildRemoteRow(tagged, p).value("person").toString(), QStringLiteral("Pro"));
}

TEST(RemoteCopy, UpsertsWithTheTablesRequestAndIgnoresDuplicates)
{
    TestTableServer server;
    ASSERT_TRUE(server.listen());
    Remote r(server.address() + "/");
    r.sync.sendSession(session("s1"));
    ASSERT_TRUE(waitFor([&] { return r.temp.store->outbox()->count() == 0; }));
    ASSERT_EQ(server.requests.size(), 1);
    const HttpRequest &req = server.requests[0];
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.target, "/rest/v1/cognitive_sessions?on_conflict=id");
    EXPECT_EQ(req.headers.value("apikey"), "sb_publishable_test");
    EXPECT_EQ(req.headers.value("authorization"), "Bearer sb_publishable_test");
    EXPECT_EQ(req.headers.value("content-type"), "application/json");
    EXPECT_EQ(req.headers.value("prefer"), "resolution=ignore-duplicates,return=minimal");
    const QJsonArray body = QJsonDocument::fromJson(req.body).array();
    ASSERT_EQ(body.size(), 1);
    EXPECT_EQ(body[0].toObject(), buildRemoteRow(session("s1"), r.profile));

    // The same id again changes nothing on the table.
    QJsonObject changed = session("s1");
    changed.insert("score", 99);
    r.sync.sendSession(changed);
    ASSERT_TRUE(waitFor([&] { return server.requests.size() == 2 && r.temp.store->outbox()->count() == 0; }));
    EXPECT_EQ(server.rows.size(), 1);
    EXPECT_EQ(server.rows.value("s1").value("score").toInt(), 12);
}

TEST(RemoteCopy, NothingIsSentWithoutAUsableAddress)
{
    for (const QString address : {QString(), QStringLiteral("http://example.com"), QStringLiteral("ftp://x")}) {
        LogCapture log;
        Remote r(address);
        EXPECT_FALSE(r.table.configured());
        r.sync.sendSession(session("a"));
        r.sync.sendSession(session("b"));
        EXPECT_EQ(r.temp.store->outbox()->count(), 0);
        EXPECT_EQ(log.count("[F2] Remote session copy is off"), 1) << address.toStdString();
    }
    EXPECT_TRUE(HttpRemoteTable(nullptr, {"https://project.supabase.co", "k"}).configured());
    EXPECT_TRUE(HttpRemoteTable(nullptr, {"http://localhost:8080", "k"}).configured());
}

TEST(RemoteCopy, RowsSavedOfflineStayInTheOutboxAndGoOutLater)
{
    TestTableServer server;
    ASSERT_TRUE(server.listen());
    const quint16 port = server.port();
    server.close();
    LogCapture log;
    Remote r(QStringLiteral("http://127.0.0.1:%1").arg(port));
    r.sync.sendSession(session("off1"));
    ASSERT_TRUE(waitFor([&] { return log.contains("[F2] Supabase sync error:"); }));
    r.sync.sendSession(session("off2"));
    ASSERT_TRUE(waitFor([&] { return log.count("[F2] Supabase sync error:") >= 2 || !r.sync.busy(); }));
    EXPECT_EQ(r.temp.store->outbox()->count(), 2);

    // The server reports an error: the rows stay too.
    ASSERT_TRUE(server.listen(port));
    server.failRequests = {1};
    r.sync.flush();
    ASSERT_TRUE(waitFor([&] { return log.contains("[F2] Supabase insert failed: table is read-only"); }));
    EXPECT_EQ(r.temp.store->outbox()->count(), 2);

    // Next start: the outbox is sent.
    r.sync.flush();
    ASSERT_TRUE(waitFor([&] { return r.temp.store->outbox()->count() == 0; }));
    EXPECT_EQ(server.rows.keys(), QStringList({"off1", "off2"}));
}

TEST(RemoteMigration, SendsBatchesOfHundredAndRetriesAllAfterAFailedBatch)
{
    TestTableServer server;
    ASSERT_TRUE(server.listen());
    LogCapture log;
    Remote r(server.address());
    const QList<QJsonObject> sessions = numbered(250);

    server.failRequests = {2};
    r.sync.migrateLegacy(sessions);
    ASSERT_TRUE(waitFor([&] { return !r.sync.busy(); }));
    EXPECT_EQ(server.requests.size(), 2);
    EXPECT_TRUE(log.contains("[F2] Migration batch 1 failed: table is read-only"));
    EXPECT_FALSE(r.temp.store->get(kMigratedKey).value.has_value());

    // The next start sends all three batches again.
    r.sync.migrateLegacy(sessions);
    ASSERT_TRUE(waitFor([&] { return !r.sync.busy(); }));
    ASSERT_EQ(server.requests.size(), 5);
    EXPECT_EQ(QJsonDocument::fromJson(server.requests[2].body).array().size(), 100);
    EXPECT_EQ(QJsonDocument::fromJson(server.requests[3].body).array().size(), 100);
    EXPECT_EQ(QJsonDocument::fromJson(server.requests[4].body).array().size(), 50);
    EXPECT_EQ(QJsonDocument::fromJson(server.requests[2].body).array()[0].toObject().value("id").toString(),
              QStringLiteral("m000"));
    EXPECT_EQ(r.temp.store->get(kMigratedKey).value, QStringLiteral("done"));
    EXPECT_TRUE(log.contains("[F2] Migrated 250 legacy sessions to Supabase"));
    EXPECT_EQ(server.rows.size(), 250);

    // Once done, it never runs again.
    r.sync.migrateLegacy(sessions);
    EXPECT_FALSE(r.sync.busy());
    EXPECT_EQ(server.requests.size(), 5);
}

TEST(RemoteMigration, AnEmptyListOnlySetsTheFlag)
{
    Remote r{QString()};
    r.sync.migrateLegacy({});
    EXPECT_EQ(r.temp.store->get(kMigratedKey).value, QStringLiteral("done"));
}

TEST(RemoteCopy, SessionStoreSendsEverySavedSessionOnce)
{
    TestTableServer server;
    ASSERT_TRUE(server.listen());
    Remote r(server.address());
    VirtualTime time;
    ScriptedRandom random({}, 0.3);
    r.profile.person = "Гость";
    SessionStore::Deps d;
    d.store = r.temp.store.get();
    d.clock = &time;
    d.random = &random;
    d.profile = &r.profile;
    d.remote = &r.sync;
    SessionStore store(d);
    store.setSessionListener([](QJsonObject &rec) -> std::optional<QString> {
        rec.insert("session_tag", "warmup");
        return std::nullopt;
    });
    const QJsonObject saved = store.saveSession(QJsonObject{{"game_type", "stroop"}, {"score", 3}});
    ASSERT_TRUE(waitFor([&] { return server.rows.size() == 1; }));
    const QJsonObject row = server.rows.first();
    EXPECT_EQ(row.value("id").toString(), saved.value("id").toString());
    EXPECT_EQ(row.value("person").toString(), QStringLiteral("Гость"));
    EXPECT_EQ(row.value("session_tag").toString(), QStringLiteral("warmup"));
}

TEST(RemoteCopy, RefusedRowsAreSetAsideAndTheRestGoOut)
{
    TestTableServer server;
    ASSERT_TRUE(server.listen());
    LogCapture log;
    Remote r(server.address());
    QList<QJsonObject> rows;
    for (int i = 0; i < 7; ++i)
        rows.append(buildRemoteRow(session(QStringLiteral("r%1").arg(i)), r.profile));
    ASSERT_TRUE(r.temp.store->outbox()->enqueue(rows).ok);

    // The key or the table is wrong (401): every row waits, none is split
    // off or set aside.
    server.refuseIds = {"r2", "r5"};
    server.refuseStatus = 401;
    r.sync.flush();
    ASSERT_TRUE(waitFor([&] { return !r.sync.busy() && server.requests.size() == 1; }));
    EXPECT_EQ(r.temp.store->outbox()->count(), 7);
    EXPECT_EQ(r.temp.store->outbox()->refusedCount(), 0);

    // The table refuses two rows: the batch is split until they are found.
    server.refuseStatus = 400;
    r.sync.flush();
    ASSERT_TRUE(waitFor([&] { return r.temp.store->outbox()->count() == 0 && !r.sync.busy(); }));
    EXPECT_EQ(server.rows.keys(), QStringList({"r0", "r1", "r3", "r4", "r6"}));
    EXPECT_EQ(r.temp.store->outbox()->refusedCount(), 2);
    EXPECT_TRUE(log.contains("[F2] Supabase refused session r2 (kept, not sent again): invalid row r2"));
    EXPECT_TRUE(log.contains("[F2] Supabase refused session r5 (kept, not sent again): invalid row r5"));

    // Later saves go out at once; the refused rows are never sent again.
    const qsizetype before = server.requests.size();
    r.sync.sendSession(session("later"));
    ASSERT_TRUE(waitFor([&] { return server.rows.contains("later") && !r.sync.busy(); }));
    r.sync.flush();
    EXPECT_FALSE(r.sync.busy());
    ASSERT_EQ(server.requests.size(), before + 1);
    EXPECT_EQ(QJsonDocument::fromJson(server.requests.last().body).array().size(), 1);
}

TEST(RemoteCopy, SessionsNeverQueuedAreQueuedAtStart)
{
    TestTableServer server;
    ASSERT_TRUE(server.listen());
    VirtualTime time;
    ScriptedRandom random({}, 0.3);
    ActiveProfile profile;
    profile.person = "Guest";
    TempStore temp;
    SessionStore::Deps d;
    d.store = temp.store.get();
    d.clock = &time;
    d.random = &random;
    d.profile = &profile;
    // Saved while no address was configured (or cut short between its two
    // writes by an older version): stored, never queued.
    QNetworkAccessManager nam;
    HttpRemoteTable off(&nam, RemoteConfig{});
    RemoteSync offSync(&off, temp.store.get(), &profile);
    d.remote = &offSync;
    SessionStore before(d);
    before.saveSession(session("s1"));
    before.saveSession(session("s2"));
    EXPECT_EQ(temp.store->outbox()->count(), 0);
    ASSERT_TRUE(temp.store->set(kMigratedKey, "done").ok);

    HttpRemoteTable on(&nam, RemoteConfig{server.address(), "k"});
    RemoteSync sync(&on, temp.store.get(), &profile);
    d.remote = &sync;
    SessionStore store(d);
    store.startMigration();
    ASSERT_TRUE(waitFor([&] { return server.rows.size() == 2 && !sync.busy(); }));
    EXPECT_EQ(temp.store->outbox()->count(), 0);
    // The next start finds nothing left to queue.
    store.startMigration();
    EXPECT_FALSE(sync.busy());
    EXPECT_EQ(server.requests.size(), 1);
}

TEST(RemoteMigration, ARefusedRowDoesNotStopTheCopy)
{
    TestTableServer server;
    ASSERT_TRUE(server.listen());
    LogCapture log;
    Remote r(server.address());
    const QList<QJsonObject> sessions = numbered(150);
    server.refuseIds = {"m120"};
    r.sync.migrateLegacy(sessions);
    ASSERT_TRUE(waitFor([&] { return !r.sync.busy() && r.temp.store->outbox()->count() == 0; }, 10000));
    EXPECT_EQ(r.temp.store->get(kMigratedKey).value, QStringLiteral("done"));
    EXPECT_EQ(server.rows.size(), 149);
    EXPECT_FALSE(server.rows.contains("m120"));
    EXPECT_EQ(r.temp.store->outbox()->refusedCount(), 1);
    EXPECT_TRUE(log.contains("[F2] Migration batch 1 refused, sent through the outbox: invalid row m120"));
}
