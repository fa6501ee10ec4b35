// The session store: saving, reading, statistics and their failure paths,
// on both forms of the stored list.
#include "core/sessionexport.h"
#include "core/sessionstore.h"
#include "core/statistics.h"
#include "data/catalogue.h"
#include "kelvara_version.h"
#include "support/failingstore.h"
#include "support/logcapture.h"
#include "support/tempstore.h"
#include "support/virtualtime.h"
#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

using namespace kelvara;
using namespace kelvara::test;

namespace {

// Runs the session store against a temporary key-value store, once for either value of a boolean
// parameter, with the clock, the random source, the token ledger and the level check replaced by
// test doubles. The fixture wires these into a SessionStore; a test then saves records through it
// or writes raw text under the sessions key, and compares what comes back from the lists,
// statistics and exports. The doubles, the active profile and the log capture are shared fixture
// state, so a test changes them between saves to steer the next one. Failures are observed through
// captured log lines.
struct RecordingLedger : TokenLedger {
    QList<QPair<QString, double>> calls;
    int addTokens(const QString &id, double d) override
    {
        calls.append({id, d});
        return int(d);
    }
};

// Stands in for the level check: it notes who was checked and with which record, then hands back
// `result`, which a test can set beforehand to play a failing check.
struct RecordingLevels : NoLevelProgression {
    QList<QPair<QString, QJsonObject>> calls;
    LevelCheckOutcome result;
    // The bool is left unnamed and is not recorded, so no test here can assert what was passed for
    // it.
    LevelCheckOutcome checkAndMaybeUnlock(const QString &person, bool, const QJsonObject &r) override
    {
        calls.append({person, r});
        return result;
    }
};

// Builds a full record whose details carry the keys the details check looks for, so a test can
// break one key at a time. The score doubles as the hit count, and the mean per cell follows from
// the time: 23.4 s over 25 cells gives 0.936.
QJsonObject schulte(double time, double score = 25, int errors = 0)
{
    return QJsonObject{
        {"game_type", "schulte_table"},
        {"score", score},
        {"time_seconds", time},
        {"difficulty", "5x5"},
        {"mode", "numbers_forward_bw"},
        {"errors", errors},
        {"details",
         QJsonObject{{"hits", score}, {"errors", errors}, {"total_cells", 25}, {"mean_rt_per_cell", time / 25}}}};
}

// The bool parameter picks the form of the stored list, and the instantiation further down runs
// the tests for true and for false.
class SessionStoreTest : public ::testing::TestWithParam<bool> {
protected:
    // Calling build() from the body is deliberate: by then the members whose addresses go into the
    // Deps have been constructed.
    SessionStoreTest() : temp(GetParam()) { build(temp.store.get()); }
    // Replaces the session store with one on top of `kv`, keeping the same clock, profile and
    // recording doubles. A test calls it again to slip a failing store in between; calls recorded
    // earlier stay in the doubles.
    void build(KeyValueStore *kv)
    {
        SessionStore::Deps d;
        d.store = kv;
        d.clock = &time;
        d.random = &random;
        d.profile = &profile;
        d.tokens = &ledger;
        d.levels = &levels;
        store = std::make_unique<SessionStore>(d);
    }
    // Reads the raw text under the sessions key, going around SessionStore, so a test can tell
    // what is stored from what getSessions() makes of it. A missing value gives an empty string.
    QString storedText() { return temp.store->get(kSessionsKey).value.value_or(QString()); }

    // Declared ahead of `store` along with the doubles: members are destroyed in reverse order, so
    // the session store goes away before the objects it points to.
    TempStore temp;
    VirtualTime time;
    // With no scripted draws, each draw gives 0.5, and floor(16 * 0.5) makes the drawn id digits
    // 8. Generated ids therefore repeat within a test; tests that tell records apart by id set
    // their own.
    ScriptedRandom random{{}, 0.5};
    ActiveProfile profile;
    RecordingLedger ledger;
    RecordingLevels levels;
    std::unique_ptr<SessionStore> store;
    LogCapture log;
};

} // namespace

// With nothing saved the averages must be a plain 0 rather than the result of a division by zero
// sessions, and the overall statistics still hold one zeroed entry per catalogue game, in
// catalogue order.
TEST_P(SessionStoreTest, EmptyStoreGivesEmptyResultsAndZeroStats)
{
    EXPECT_TRUE(store->getSessions().isEmpty());
    EXPECT_FALSE(store->getBestResults("stroop").has_value());
    const GameStats s = store->getStats("stroop");
    EXPECT_EQ(s.gameType, QStringLiteral("stroop"));
    EXPECT_EQ(s.totalSessions, 0);
    EXPECT_EQ(s.totalTime, 0);
    EXPECT_EQ(s.averageTime, 0);
    EXPECT_EQ(s.totalScore, 0);
    EXPECT_EQ(s.averageScore, 0);
    EXPECT_TRUE(s.bestResults.isEmpty());
    const auto all = store->getAllStats();
    // Fatal on mismatch, because the loop below indexes both lists by the same position.
    ASSERT_EQ(all.size(), data::gameIds().size());
    for (qsizetype i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].gameType, data::gameIds()[i]);
        EXPECT_EQ(all[i].totalSessions, 0);
    }
}

TEST_P(SessionStoreTest, SaveCompletesTheRecordAndAppendsIt)
{
    const QJsonObject saved = store->saveSession(schulte(23.4));
    // The pattern pins the version digit to 4 and the variant digit to 8, 9, a or b, in lower
    // case.
    static const QRegularExpression uuid("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    EXPECT_TRUE(uuid.match(saved.value("id").toString()).hasMatch()) << saved.value("id").toString().toStdString();
    EXPECT_EQ(saved.value("timestamp").toString(), QStringLiteral("2026-12-15T09:30:00.000Z"));
    // A given id and timestamp are kept.
    QJsonObject withId = schulte(30);
    withId.insert("id", "given-id");
    withId.insert("timestamp", "2020-01-01T00:00:00.000Z");
    EXPECT_EQ(store->saveSession(withId).value("id").toString(), QStringLiteral("given-id"));
    const auto list = store->getSessions();
    ASSERT_EQ(list.size(), 2);
    // Compares whole records, so the returned copy and the stored one must agree in every field,
    // including those the save filled in.
    EXPECT_EQ(list[0], saved);
    EXPECT_EQ(list[1].value("timestamp").toString(), QStringLiteral("2020-01-01T00:00:00.000Z"));
    EXPECT_EQ(list[0].value("time_seconds").toDouble(), 23.4);
}

TEST_P(SessionStoreTest, UuidDigitsComeFromTheRandomSource)
{
    // Every digit drawn as floor(16 U); the variant digit is 8 + (draw & 3).
    ScriptedRandom r({}, 15.5 / 16);
    // 16 * (15.5 / 16) is 15.5, which floors to 15, or f. The variant digit becomes 8 + (15 & 3) =
    // 11, or b.
    EXPECT_EQ(SessionStore::newUuid(r), QStringLiteral("ffffffff-ffff-4fff-bfff-ffffffffffff"));
    ScriptedRandom z({}, 0.0);
    EXPECT_EQ(SessionStore::newUuid(z), QStringLiteral("00000000-0000-4000-8000-000000000000"));
    // An id has 32 hex digits, and the fixed version digit takes no draw, which leaves 31. A
    // change in the number of draws would shift whatever a scripted source supplies next.
    EXPECT_EQ(z.used(), 31);
}

TEST_P(SessionStoreTest, LegacyTypesAreReadRewrittenAndStoredRewrittenAfterTheNextSave)
{
    // Written straight to the key-value store, since the test needs the old type names to be in
    // the stored text before SessionStore touches it.
    ASSERT_TRUE(temp.store
                    ->set(kSessionsKey, R"([{"id":"w","game_type":"word_mnemonics","score":4,"time_seconds":10},)"
                                        R"({"id":"n","game_type":"number_mnemonics","mode":"custom"}])")
                    .ok);
    auto list = store->getSessions();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].value("game_type").toString(), QStringLiteral("mnemonics"));
    // The first record had no mode, so its old type supplies one; the second already had "custom",
    // which the rewrite must not replace.
    EXPECT_EQ(list[0].value("mode").toString(), QStringLiteral("words"));
    EXPECT_EQ(list[1].value("mode").toString(), QStringLiteral("custom"));
    // The read alone leaves the stored text as it was.
    EXPECT_TRUE(storedText().contains("word_mnemonics"));
    // Both old types count under the new name, so statistics work on the rewritten records even
    // while the stored text still has the old names.
    EXPECT_EQ(store->getStats("mnemonics").totalSessions, 2);
    store->saveSession(schulte(20));
    EXPECT_FALSE(storedText().contains("word_mnemonics"));
    EXPECT_FALSE(storedText().contains("number_mnemonics"));
    EXPECT_EQ(store->getSessions().size(), 3);
}

// Scores and times are averaged over different counts. All four sessions give 100 / 4 = 25 for the
// score, while the times 0 and 90000 are left out, giving (30 + 20) / 2 = 25 for the time.
TEST_P(SessionStoreTest, OnlyValidTimesCountTowardTimesAndBestResults)
{
    store->saveSession(schulte(0, 10));
    store->saveSession(schulte(90000, 20));
    store->saveSession(schulte(30, 30));
    store->saveSession(schulte(20, 40));
    const GameStats s = store->getStats("schulte_table");
    EXPECT_EQ(s.totalSessions, 4);
    EXPECT_EQ(s.totalScore, 100);
    EXPECT_EQ(s.averageScore, 25);
    EXPECT_EQ(s.totalTime, 50);
    EXPECT_EQ(s.averageTime, 25);
    ASSERT_EQ(s.bestResults.size(), 2);
    EXPECT_EQ(s.bestResults[0].value("time_seconds").toDouble(), 20);
    EXPECT_EQ(s.bestResults[1].value("time_seconds").toDouble(), 30);
    // The smallest time of all, valid or not.
    EXPECT_EQ(store->getBestResults("schulte_table")->value("time_seconds").toDouble(), 0);
}

// Seven sessions compete for five places. The two 12-second runs keep their order of saving, and
// the 50- and 60-second runs drop out.
TEST_P(SessionStoreTest, BestResultsKeepFiveFastestWithEarlierFirstOnTies)
{
    for (double t : {40.0, 12.0, 33.0, 12.0, 50.0, 8.0, 60.0}) {
        QJsonObject r = schulte(t);
        // The list size before the save serves as a running index, so an id reads as time and
        // position: "12-3" is the 12-second run saved fourth. This makes ties visible in the
        // expected order.
        r.insert("id", QString::number(t) + "-" + QString::number(store->getSessions().size()));
        store->saveSession(r);
    }
    const GameStats s = store->getStats("schulte_table");
    QStringList ids;
    for (const auto &b : s.bestResults)
        ids << b.value("id").toString();
    EXPECT_EQ(ids, QStringList({"8-5", "12-1", "12-3", "33-2", "40-0"}));
    EXPECT_EQ(store->getBestResults("schulte_table")->value("id").toString(), QStringLiteral("8-5"));
}

// Two types outside the catalogue are saved before a catalogue game, yet must follow the whole
// catalogue block. A repeated type stays at the place of its first session, so "inhibition_mixed"
// precedes "zeta_game".
TEST_P(SessionStoreTest, AllStatsListCatalogueFirstThenOtherTypesInFirstOccurrence)
{
    store->saveSession(QJsonObject{{"game_type", "inhibition_mixed"}, {"score", 5}, {"time_seconds", 10}});
    store->saveSession(QJsonObject{{"game_type", "zeta_game"}, {"score", 1}});
    store->saveSession(QJsonObject{{"game_type", "inhibition_mixed"}, {"score", 7}, {"time_seconds", 30}});
    store->saveSession(schulte(25));
    const auto all = store->getAllStats();
    ASSERT_EQ(all.size(), data::gameIds().size() + 2);
    EXPECT_EQ(all[0].gameType, QStringLiteral("schulte_table"));
    EXPECT_EQ(all[0].totalSessions, 1);
    EXPECT_EQ(all[data::gameIds().size()].gameType, QStringLiteral("inhibition_mixed"));
    // Both sessions of the type are merged: scores 5 + 7 = 12, times (10 + 30) / 2 = 20.
    EXPECT_EQ(all[data::gameIds().size()].totalScore, 12);
    EXPECT_EQ(all[data::gameIds().size()].averageTime, 20);
    EXPECT_EQ(all[data::gameIds().size()].bestResults.size(), 2);
    EXPECT_EQ(all.last().gameType, QStringLiteral("zeta_game"));
}

TEST_P(SessionStoreTest, DetailsCheckWarnsButStores)
{
    store->saveSession(QJsonObject{{"score", 1}});
    EXPECT_TRUE(log.contains("saveSession: missing game_type"));

    QJsonObject r = schulte(20);
    QJsonObject d = r.value("details").toObject();
    d.remove("total_cells");
    // Overwrites the number with a string, so the key is present but of the wrong type, which has
    // a different message from the removed key.
    d.insert("hits", "many");
    r.insert("details", d);
    store->saveSession(r);
    EXPECT_TRUE(log.contains("saveSession[schulte_table]: missing details.total_cells (expected number)"));
    EXPECT_TRUE(log.contains("saveSession[schulte_table]: details.hits expected number, got string"));

    store->saveSession(QJsonObject{{"game_type", "flanker"}});
    EXPECT_TRUE(log.contains("saveSession[flanker]: schema requires details but none provided"));
    // Optional keys may be absent; types without a row are not checked.
    log.clear();
    store->saveSession(QJsonObject{{"game_type", "digit_span"}, {"details", QJsonObject{}}});
    store->saveSession(QJsonObject{{"game_type", "eye_gym"}});
    EXPECT_EQ(log.count("saveSession"), 0);
    // Counts the five saves of this test, including the one without a game type: a warning must
    // not cost the user the record.
    EXPECT_EQ(store->getSessions().size(), 5);
}

TEST_P(SessionStoreTest, TokensGoToTheActiveProfileAndTheLevelCheckToItsPerson)
{
    QJsonObject r = schulte(23.4, 95, 2);
    store->saveSession(r);
    // The default profile has an empty id, and in that case neither the token ledger nor the level
    // check may be called.
    EXPECT_TRUE(ledger.calls.isEmpty()); // no active profile id
    EXPECT_TRUE(levels.calls.isEmpty());

    profile.profileId = "kids";
    profile.person = "Ребёнок";
    profile.themed = true;
    store->saveSession(r);
    ASSERT_EQ(ledger.calls.size(), 1);
    EXPECT_EQ(ledger.calls[0].first, QStringLiteral("kids"));
    // 95 / 20 is 4.75, which rounds to 5; the two errors passed to schulte() bring it down to 3.
    EXPECT_EQ(ledger.calls[0].second, 3); // round(95 / 20) - 2
    ASSERT_EQ(levels.calls.size(), 1);
    EXPECT_EQ(levels.calls[0].first, QStringLiteral("Ребёнок"));

    // A failed level check must surface as a log line carrying its error text.
    levels.result = {false, "boom"};
    store->saveSession(r);
    EXPECT_TRUE(log.contains("level-unlock check failed: boom"));
}

TEST_P(SessionStoreTest, TheStoredRecordNamesWhoPlayedAndTheBuildThatSavedIt)
{
    // No profile published yet: only the build is named.
    store->saveSession(schulte(20));
    profile.profileId = "students";
    profile.person = "Student";
    store->saveSession(schulte(21));
    // A record that names its own person keeps it (a copy from elsewhere).
    QJsonObject own = schulte(22);
    own.insert("person", "Someone");
    own.insert("app_version", "1.0.0");
    store->saveSession(own);
    const auto list = store->getSessions();
    ASSERT_EQ(list.size(), 3);
    EXPECT_FALSE(list[0].contains("profile_id"));
    EXPECT_FALSE(list[0].contains("person"));
    EXPECT_EQ(list[0].value("app_version").toString(), QStringLiteral(KELVARA_VERSION));
    EXPECT_EQ(list[1].value("profile_id").toString(), QStringLiteral("students"));
    EXPECT_EQ(list[1].value("person").toString(), QStringLiteral("Student"));
    EXPECT_EQ(list[1].value("app_version").toString(), QStringLiteral(KELVARA_VERSION));
    EXPECT_EQ(list[2].value("person").toString(), QStringLiteral("Someone"));
    EXPECT_EQ(list[2].value("profile_id").toString(), QStringLiteral("students"));
    EXPECT_EQ(list[2].value("app_version").toString(), QStringLiteral("1.0.0"));
}

// The listener may change the record through its reference, but the change must reach the caller
// alone. It reports success with an empty optional and failure with an error text, which ends up
// in the log.
TEST_P(SessionStoreTest, ListenerTagsTheReturnedCopyButNotTheStoredList)
{
    store->setSessionListener([](QJsonObject &rec) -> std::optional<QString> {
        rec.insert("session_tag", "warmup");
        return std::nullopt;
    });
    const QJsonObject saved = store->saveSession(schulte(20));
    EXPECT_EQ(saved.value("session_tag").toString(), QStringLiteral("warmup"));
    EXPECT_FALSE(store->getSessions().first().contains("session_tag"));

    store->setSessionListener([](QJsonObject &) -> std::optional<QString> { return QString("listener broke"); });
    store->saveSession(schulte(20));
    EXPECT_TRUE(log.contains("Session listener failed: listener broke"));
    // Clears the listener; the save after it must work without one, which brings the stored count
    // to three.
    store->setSessionListener(nullptr);
    store->saveSession(schulte(20));
    EXPECT_EQ(store->getSessions().size(), 3);
}

TEST_P(SessionStoreTest, UnreadableStoredTextIsKeptAsideBeforeANewListStarts)
{
    // Two kinds of unusable text: one that does not parse, and one that is valid JSON but an
    // object where a list is needed.
    for (const QString bad : {QStringLiteral("{{ broken"), QStringLiteral("{\"not\":\"a list\"}")}) {
        SCOPED_TRACE(bad.toStdString());
        ASSERT_TRUE(temp.store->set(kSessionsKey, bad).ok);
        EXPECT_TRUE(store->getSessions().isEmpty());
        // Gives the second round a later save time than the first, as the text set aside in the
        // first round is still in the store.
        time.advance(1000);
        store->saveSession(schulte(20));
        EXPECT_EQ(store->getSessions().size(), 1);
        QStringList aside;
        for (const QString &k : temp.store->allKeys().keys)
            if (k.startsWith("kelvara_sessions_unreadable_"))
                aside << k;
        ASSERT_FALSE(aside.isEmpty());
        // On the second round there are two kept texts, so this relies on the newer key being
        // listed last. The text must come back unchanged.
        EXPECT_EQ(temp.store->get(aside.last()).value, bad);
    }
    EXPECT_TRUE(log.contains("Failed to read sessions from storage:"));
}

// Goes through failing writes, then failing reads. Of the three saves just the first may end up in
// the list.
TEST_P(SessionStoreTest, StorageFailuresAreLoggedAndTheSaveGoesOn)
{
    FailingStore failing(temp.store.get());
    build(&failing);
    profile.profileId = "free";
    store->saveSession(schulte(20));

    // Names several write operations because the test runs on both forms of the list, and the save
    // has to fail on either.
    failing.failing = {"set", "multiSet", "append", "rewriteLegacy"};
    const QJsonObject saved = store->saveSession(schulte(21));
    EXPECT_TRUE(log.contains("Failed to persist sessions to storage:"));
    EXPECT_FALSE(saved.value("id").toString().isEmpty());
    EXPECT_EQ(ledger.calls.size(), 2); // step 4 still ran

    // The assignment replaces the earlier set, so writes work again while reads fail. The next
    // save could therefore overwrite the list, and it is the session store that must hold back.
    failing.failing = {"get", "state"};
    log.clear();
    EXPECT_TRUE(store->getSessions().isEmpty());
    EXPECT_TRUE(log.contains("Failed to read sessions from storage: disk I/O error"));
    // A save after a failed read never writes over the stored list.
    store->saveSession(schulte(22));
    failing.failing.clear();
    const auto list = store->getSessions();
    // The one record left is the 20-second run: the 21-second save failed to write, and the
    // 22-second one must not replace a list that could not be read.
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].value("time_seconds").toDouble(), 20);
}

// Covers the test below as well, since GoogleTest expands a suite whether its tests are defined
// before or after this line. The generator turns the parameter into a readable suffix for the test
// names.
INSTANTIATE_TEST_SUITE_P(BothForms, SessionStoreTest, ::testing::Values(true, false),
                         [](const auto &info) { return info.param ? std::string("Rows") : std::string("Text"); });

TEST_P(SessionStoreTest, ExportsWrittenRowByRowAreTheWholeListTablesByteForByte)
{
    // Empty first, then a small history: legacy types, fields and details
    // that only some sessions have, texts that need quoting, trials for
    // some sessions (one of them twice in the list).
    const QString dir = temp.dir.path();
    // Exports the current list and compares the files with tables built in memory from the same
    // list. An ASSERT inside leaves just the lambda, so a failure in the first call does not stop
    // the second.
    auto check = [&](const char *when) {
        SCOPED_TRACE(when);
        const QList<QJsonObject> all = store->getSessions();
        const struct {
            const char *name;
            QByteArray whole;
        } files[] = {{"s.csv", stats::sessionsCsv(all)}, {"s.json", stats::sessionsJson(all)}};
        for (const auto &f : files) {
            // Both calls of the lambda use the same file names, so the second export must fully
            // replace the first one's content.
            const HistoryExport w = exportSessions(*store, dir + "/" + f.name);
            ASSERT_TRUE(w.outcome.ok) << w.outcome.error.toStdString();
            EXPECT_EQ(w.sessions, all.size());
            QFile file(dir + "/" + f.name);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), f.whole) << f.name;
        }
        QBuffer printed;
        printed.open(QIODevice::WriteOnly);
        ASSERT_TRUE(writeSessionsJson(*store, printed));
        QJsonArray arr;
        for (const auto &s : all)
            arr.append(s);
        // The indented form from Qt ends with a newline and the printed JSON does not, hence the
        // trim.
        EXPECT_EQ(printed.data(), QJsonDocument(arr).toJson(QJsonDocument::Indented).trimmed());
        const QList<rt::SessionTrials> trials = store->allTrials();
        const HistoryExport t = exportTrials(*store, dir + "/t.csv");
        ASSERT_TRUE(t.outcome.ok);
        QFile file(dir + "/t.csv");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), rt::trialsCsv(trials).toUtf8());
        EXPECT_EQ(t.sessions, trials.size());
    };
    check("no sessions");
    QJsonArray list;
    for (int i = 0; i < 12; ++i) {
        QJsonObject s = schulte(10 + i, i);
        // With 12 sessions and i % 11, the first and the last share "id-0". Trials are saved for
        // that id below, which covers a session with trials that occurs twice.
        s.insert("id", QStringLiteral("id-%1").arg(i % 11));
        s.insert("timestamp", "2026-12-15T09:30:00.000Z");
        if (i == 3)
            s.insert("game_type", "word_mnemonics");
        // Hits sessions 1, 5 and 9; the comma, quotes and line break force CSV quoting, and the
        // remaining sessions have no such field.
        if (i % 4 == 1)
            s.insert("session_tag", "warm,up \"x\"\n");
        // Hits sessions 2 and 7, whose details then share no key with the others, so the exporter
        // has to cope with columns that appear partway through the list.
        if (i % 5 == 2)
            s.insert("details", QJsonObject{{"note", "é😀, \"q\""}, {"list", QJsonArray{1, 2}}});
        list.append(s);
    }
    // Stored directly so that the old type name is still there when the export reads it. Going
    // through saveSession() would also warn about the replaced details, which have no total_cells,
    // and break the empty-log check at the end.
    ASSERT_TRUE(temp.store->set(kSessionsKey, QJsonDocument(list).toJson(QJsonDocument::Compact)).ok);
    for (const char *id : {"id-0", "id-4", "id-9"})
        ASSERT_TRUE(store->saveTrials(id, QJsonArray{QJsonObject{{"trial", 1},
                                                                 {"condition", "go,1"},
                                                                 {"stimulus", "X"},
                                                                 {"correct", true},
                                                                 {"onset_ms", 1500},
                                                                 {"rt_ms", 312.5}}}));
    check("a small history");
    // Reading, saving trials and exporting must not log anything, even with the old type in the
    // list; on failure the captured lines are printed.
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join("\n").toStdString();
}
