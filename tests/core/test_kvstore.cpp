// The key-value store on SQLite, including the row form of the session list.
#include "support/tempstore.h"
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <sqlite3.h>

using namespace kelvara;
using kelvara::test::TempStore;

// Exercises SqliteStore through its key-value calls, its session records and its outbox, against a
// database file that can be closed and opened again. Tests about persistence call t.open() and
// then take t.store afresh instead of reusing an earlier reference. The session list can be
// reached both as one text under kSessionsKey and record by record, so several tests write one way
// and read the other. Where the store's own calls are not enough, a raw sqlite3 connection to the
// same file plants a trigger, builds an old layout or reads the schema version.
TEST(KvStore, GetSetRemoveAndListKeysSurviveReopening)
{
    TempStore t;
    auto &s = *t.store;
    EXPECT_FALSE(s.get("kelvara_onboarded").value.has_value());
    ASSERT_TRUE(s.set("kelvara_onboarded", "true").ok);
    ASSERT_TRUE(s.set("language", "ru").ok);
    ASSERT_TRUE(s.set("kelvara_sound_pack", "").ok);
    t.open();
    auto &r = *t.store;
    EXPECT_EQ(r.get("kelvara_onboarded").value, QStringLiteral("true"));
    // An empty text is a value, not an absent key.
    EXPECT_EQ(r.get("kelvara_sound_pack").value, QString(""));
    // The keys were written as onboarded, language, sound_pack; the expected list is in key order,
    // so this comparison pins the sorting too.
    EXPECT_EQ(r.allKeys().keys, QStringList({"kelvara_onboarded", "kelvara_sound_pack", "language"}));
    ASSERT_TRUE(r.remove("kelvara_onboarded").ok);
    EXPECT_FALSE(r.get("kelvara_onboarded").value.has_value());
    const KvValues many = r.multiGet({"language", "missing"});
    ASSERT_TRUE(many.ok);
    // A key without a value keeps its slot as an empty optional, so callers can match answers to
    // requested keys by position.
    ASSERT_EQ(many.pairs.size(), 2);
    EXPECT_EQ(many.pairs[0].second, QStringLiteral("ru"));
    EXPECT_FALSE(many.pairs[1].second.has_value());
}

TEST(KvStore, MultiSetWritesAllPairsOrNone)
{
    TempStore t;
    auto &s = *t.store;
    ASSERT_TRUE(s.multiSet({{"kelvara_a", "1"}, {"kelvara_b", "2"}}).ok);
    EXPECT_EQ(s.get("kelvara_b").value, QStringLiteral("2"));
    // A write that fails half-way leaves nothing of the multi-set behind.
    sqlite3 *raw = nullptr;
    ASSERT_EQ(sqlite3_open(t.path().toUtf8().constData(), &raw), SQLITE_OK);
    // A trigger is part of the database file, so one made through this second connection also
    // fires for the store's own writes.
    ASSERT_EQ(sqlite3_exec(raw,
                           "CREATE TRIGGER poison BEFORE INSERT ON kv WHEN NEW.key = 'kelvara_poison' "
                           "BEGIN SELECT RAISE(ABORT, 'poisoned'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    // The poisoned pair stands last, so pairs written in list order already include an overwrite
    // of kelvara_a and a new kelvara_c when the abort comes. Both have to be undone: a reads 1
    // again and c is absent.
    const KvStatus st = s.multiSet({{"kelvara_a", "changed"}, {"kelvara_c", "3"}, {"kelvara_poison", "x"}});
    EXPECT_FALSE(st.ok);
    EXPECT_TRUE(st.error.contains("poisoned"));
    EXPECT_EQ(s.get("kelvara_a").value, QStringLiteral("1"));
    EXPECT_FALSE(s.get("kelvara_c").value.has_value());
}

TEST(KvStore, SessionListKeyReadsAndWritesAsOneArrayText)
{
    // A caller of get, set and remove must not notice which form holds the list, so the same steps
    // run against both.
    for (bool rows : {true, false}) {
        SCOPED_TRACE(rows ? "row form" : "text form");
        TempStore t(rows);
        auto &s = *t.store;
        const QString list = R"([{"game_type":"stroop","id":"a","score":3},{"game_type":"flanker","id":"b"}])";
        ASSERT_TRUE(s.set(kSessionsKey, list).ok);
        const auto back = QJsonDocument::fromJson(s.get(kSessionsKey).value->toUtf8());
        // Both sides are compared as parsed JSON, so key order and spacing in the returned text do
        // not matter.
        EXPECT_EQ(back, QJsonDocument::fromJson(list.toUtf8()));
        EXPECT_TRUE(s.allKeys().keys.contains(kSessionsKey));
        if (rows) {
            QString e;
            EXPECT_EQ(s.state(&e), SessionTable::State::Table);
            ASSERT_TRUE(s.append(QJsonObject{{"game_type", "cpt"}, {"id", "c"}}).ok);
            // A record appended on its own joins the list that was set as text: 2 + 1 = 3.
            EXPECT_EQ(QJsonDocument::fromJson(s.get(kSessionsKey).value->toUtf8()).array().size(), 3);
        }
        // Removal has to take every record with it, the appended one included; the key is then
        // absent, which differs from an empty list.
        ASSERT_TRUE(s.remove(kSessionsKey).ok);
        EXPECT_FALSE(s.get(kSessionsKey).value.has_value());
        EXPECT_FALSE(s.allKeys().keys.contains(kSessionsKey));
    }
}

TEST(KvStore, TextThatIsNoListOfRecordsIsKeptExactlyAsWritten)
{
    TempStore t;
    auto &s = *t.store;
    // Three ways of not being a list of records: broken JSON, an object at the top, and an array
    // of numbers. The comparison below is on the text itself, not on parsed JSON.
    for (const QString text : {QStringLiteral("{not json"), QStringLiteral("{\"a\":1}"), QStringLiteral("[1,2]")}) {
        ASSERT_TRUE(s.set(kSessionsKey, text).ok);
        EXPECT_EQ(s.get(kSessionsKey).value, text);
        QString e;
        EXPECT_EQ(s.state(&e), SessionTable::State::Raw);
    }
}

TEST(KvStore, ListWrittenAsTextMovesIntoRowsWhenOpenedWithRows)
{
    TempStore t(false);
    ASSERT_TRUE(t.store->set(kSessionsKey, R"([{"id":"x","game_type":"word_mnemonics"}])").ok);
    // The flag is set between two opens, so the list is first stored as text and then met by a
    // store that uses rows. Nothing is written after open(), so the move must come from opening
    // alone.
    t.rows = true;
    t.open();
    QString e;
    EXPECT_EQ(t.store->state(&e), SessionTable::State::Table);
    const auto recs = t.store->records(&e);
    ASSERT_TRUE(recs);
    ASSERT_EQ(recs->size(), 1);
    EXPECT_EQ(recs->at(0).value("id").toString(), QStringLiteral("x"));
}

TEST(KvStore, OutboxKeepsRowsInOrderUntilDropped)
{
    TempStore t;
    auto &box = *t.store->outbox();
    ASSERT_TRUE(box.enqueue({QJsonObject{{"id", "1"}}, QJsonObject{{"id", "2"}}}).ok);
    ASSERT_TRUE(box.enqueue({QJsonObject{{"id", "1"}}}).ok); // same id: kept once
    EXPECT_EQ(box.count(), 2);
    t.open();
    QString e;
    // box came from the store before the reopening, so the outbox is asked for again here.
    auto rows = t.store->outbox()->pending(10, &e);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2);
    EXPECT_EQ(rows->at(0).value("id").toString(), QStringLiteral("1"));
    ASSERT_TRUE(t.store->outbox()->drop({"1"}).ok);
    EXPECT_EQ(t.store->outbox()->count(), 1);
}

namespace {
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int userVersion(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &s, nullptr);
    // SQLite reports 0 for a database whose version was never set, so -1 stands apart as "no row
    // was returned".
    const int v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return v;
}
} // namespace

TEST(KvStore, OpeningAStoreWritesNothing)
{
    TempStore t;
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(t.store->append(QJsonObject{{"id", QString::number(i)}, {"game_type", "stroop"}}).ok);
    // The first round follows a connection that wrote the records, the second one that only read
    // them.
    for (int open = 0; open < 2; ++open) {
        t.store.reset(); // the last connection folds the log into the file
        const QByteArray before = fileBytes(t.path());
        t.open();
        // In write-ahead mode a write goes to the -wal file first and leaves the main file as it
        // was, so both are checked. QFileInfo also gives size 0 when there is no such file.
        EXPECT_EQ(QFileInfo(t.path() + "-wal").size(), 0) << "open " << open;
        EXPECT_EQ(fileBytes(t.path()), before);
        QString e;
        EXPECT_EQ(t.store->records(&e)->size(), 300);
    }
}

TEST(KvStore, AnOlderFileIsBroughtUpToDateOnceAndKeepsItsData)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kelvara.db");
    {
        // The layout of the first version: no queued mark, no refused rows.
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        // The script sets no user_version, so the file starts at SQLite's default of 0 and the 3
        // expected below can only come from the upgrade.
        const char *sql = R"SQL(
CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT) WITHOUT ROWID;
CREATE TABLE sessions(seq INTEGER PRIMARY KEY, game_type TEXT, score REAL, time REAL,
  legacy INTEGER NOT NULL DEFAULT 0, body TEXT NOT NULL);
CREATE TABLE outbox(id TEXT PRIMARY KEY NOT NULL, row TEXT NOT NULL, queued INTEGER NOT NULL);
INSERT INTO kv VALUES('kelvara_sessions', NULL), ('kelvara_tokens_v1', '{"free":4}');
INSERT INTO sessions(game_type, score, time, body) VALUES('stroop', 3, 20, '{"id":"a","game_type":"stroop"}');
INSERT INTO outbox VALUES('a', '{"id":"a"}', 1);
)SQL";
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    QString e;
    {
        // The enclosing braces close this store before the version and the bytes are read, so the
        // upgrade is in the main file by then and not in a log beside it.
        auto store = SqliteStore::open(path, &e);
        ASSERT_TRUE(store) << e.toStdString();
        EXPECT_EQ(store->get("kelvara_tokens_v1").value, QStringLiteral(R"({"free":4})"));
        EXPECT_EQ(store->records(&e)->size(), 1);
        EXPECT_EQ(store->outbox()->count(), 1);
        // The session predates the mark: it is queued once more.
        const auto n = store->queueUnqueued([](const QJsonObject &s) { return s; }, &e);
        EXPECT_EQ(n, 1);
    }
    EXPECT_EQ(userVersion(path), 3);
    const QByteArray upgraded = fileBytes(path);
    // This open finds a file that is already up to date, so it must leave the bytes as the upgrade
    // left them.
    auto again = SqliteStore::open(path, &e);
    ASSERT_TRUE(again);
    EXPECT_EQ(fileBytes(path), upgraded);
}

TEST(KvStore, ASessionAndItsOutboxRowAreWrittenTogether)
{
    TempStore t;
    SqliteStore &s = *t.store;
    const QJsonObject row{{"id", "q1"}, {"person", "Guest"}};
    // The second argument is the outbox row to save along with the session. u1 is appended without
    // one, so two sessions leave a count of 1.
    ASSERT_TRUE(s.append(QJsonObject{{"id", "q1"}, {"game_type", "stroop"}}, &row).ok);
    ASSERT_TRUE(s.append(QJsonObject{{"id", "u1"}, {"game_type", "stroop"}}).ok);
    EXPECT_EQ(s.count(), 1);
    // Only the session saved without a row is queued by the recovery; a
    // second pass finds nothing.
    QStringList made;
    // Notes the id of each record it is asked about, which shows that q1 was passed over and not
    // merely that one row came out.
    auto rowFor = [&](const QJsonObject &rec) {
        made << rec.value("id").toString();
        return QJsonObject{{"id", rec.value("id")}};
    };
    QString e;
    EXPECT_EQ(s.queueUnqueued(rowFor, &e), 1);
    EXPECT_EQ(made, QStringList{"u1"});
    EXPECT_EQ(s.queueUnqueued(rowFor, &e), 0);
    EXPECT_EQ(s.count(), 2);

    // A waiting row can be completed; a refused one is set aside: counted,
    // never pending again, not replaced.
    ASSERT_TRUE(s.replace(QJsonObject{{"id", "q1"}, {"session_tag", "warmup"}}).ok);
    // The new row is matched to the waiting one by its id. q1 was queued before u1, so it is found
    // at index 0.
    EXPECT_EQ(s.pending(10, &e)->at(0).value("session_tag").toString(), QStringLiteral("warmup"));
    // Moves q1 from one count to the other: 2 waiting become 1, and 1 is refused.
    ASSERT_TRUE(s.setAside("q1", "invalid row").ok);
    EXPECT_EQ(s.count(), 1);
    EXPECT_EQ(s.refusedCount(), 1);
    ASSERT_EQ(s.pending(10, &e)->size(), 1);
    EXPECT_EQ(s.pending(10, &e)->at(0).value("id").toString(), QStringLiteral("u1"));
    // The call succeeds but adds nothing, because a refused id still counts as taken; otherwise a
    // refused row could slip back into the queue.
    ASSERT_TRUE(s.enqueue({QJsonObject{{"id", "q1"}}}).ok); // the same id is not queued again
    EXPECT_EQ(s.count(), 1);
}
