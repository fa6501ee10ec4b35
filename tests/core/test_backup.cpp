// The backup document and its restore.
#include "core/backup.h"
#include "support/tempstore.h"
#include "support/virtualtime.h"
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace kelvara;
using namespace kelvara::test;

namespace {
struct BackupTest : ::testing::Test {
    TempStore temp;
    VirtualTime clock;
    QString safety() const { return temp.dir.filePath("backups"); }
    RestoreResult restore(const QString &text)
    {
        return restoreBackupJSON(*temp.store, text, "1.82.0", clock, safety());
    }
    static QString doc(const QJsonObject &data)
    {
        return QString::fromUtf8(
            QJsonDocument(QJsonObject{{"app", "Kelvara-Backup"}, {"format", 1}, {"data", data}}).toJson());
    }
};
} // namespace

TEST_F(BackupTest, DocumentHoldsEveryPrefixedKeyInFixedFieldOrder)
{
    auto &s = *temp.store;
    ASSERT_TRUE(s.set("kelvara_onboarded", "true").ok);
    ASSERT_TRUE(s.set("language", "ru").ok);
    ASSERT_TRUE(s.set(kSessionsKey, R"([{"id":"a","game_type":"stroop"}])").ok);
    const BackupBuild b = buildBackupJSON(s, "1.82.0", clock);
    ASSERT_TRUE(b.ok);
    EXPECT_TRUE(
        b.text.startsWith("{\n  \"app\": \"Kelvara-Backup\",\n  \"format\": 1,\n  \"app_version\": \"1.82.0\",\n"
                          "  \"exported_at\": \"2026-12-15T09:30:00.000Z\",\n  \"device\": \"web\",\n  \"data\": {\n"))
        << b.text.toStdString();
    const QJsonObject data = QJsonDocument::fromJson(b.text.toUtf8()).object().value("data").toObject();
    EXPECT_EQ(data.keys(), QStringList({"kelvara_onboarded", "kelvara_sessions"}));
    EXPECT_TRUE(data.value("kelvara_sessions").isString()); // stored text, not a structure
}

TEST_F(BackupTest, ExportThenImportRestoresTheSameKeysAndKeepsLocalOnes)
{
    auto &s = *temp.store;
    ASSERT_TRUE(s.set("kelvara_tokens_v1", R"({"free":12})").ok);
    ASSERT_TRUE(s.set(kSessionsKey, R"([{"id":"a","game_type":"stroop","score":3}])").ok);
    const QString text = buildBackupJSON(s, "1.82.0", clock).text;
    ASSERT_TRUE(s.set("kelvara_tokens_v1", R"({"free":0})").ok);
    ASSERT_TRUE(s.set("kelvara_colorblind", "true").ok); // only on this machine
    const RestoreResult r = restore(text);
    ASSERT_TRUE(r.ok) << r.message("en").toStdString();
    EXPECT_EQ(r.restored, 2);
    EXPECT_EQ(s.get("kelvara_tokens_v1").value, QStringLiteral(R"({"free":12})"));
    EXPECT_EQ(s.get("kelvara_colorblind").value, QStringLiteral("true"));
    // The data as it was before the restore is kept in a document of its own.
    ASSERT_FALSE(r.safetyCopy.isEmpty());
    QFile f(r.safetyCopy);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject before = QJsonDocument::fromJson(f.readAll()).object().value("data").toObject();
    EXPECT_EQ(before.value("kelvara_tokens_v1").toString(), QStringLiteral(R"({"free":0})"));
}

TEST_F(BackupTest, RefusalsNameTheirReasonAndWriteNothing)
{
    ASSERT_TRUE(temp.store->set("kelvara_tokens_v1", R"({"free":5})").ok);
    struct Case {
        QString text;
        QString error;
    };
    const QList<Case> cases = {
        {"not json at all", "Файл не читается — это не JSON"},
        {R"({"app":"Other","data":{"kelvara_x":"1"}})", "Это не похоже на бэкап Kelvara"},
        {R"({"app":"Kelvara-Backup","data":[1]})", "Это не похоже на бэкап Kelvara"},
        {R"({"app":"Kelvara-Backup"})", "Это не похоже на бэкап Kelvara"},
        {R"({"app":"Kelvara-Backup","data":{"language":"ru","other":"1"}})", "В бэкапе нет данных Kelvara"},
        // One bad value refuses the whole document, naming the key.
        {R"({"app":"Kelvara-Backup","data":{"kelvara_tokens_v1":"{\"free\":1}","kelvara_sessions":"{\"a\":1}"}})",
         "kelvara_sessions"},
        {R"({"app":"Kelvara-Backup","data":{"kelvara_sessions":[1,2]}})", "kelvara_sessions"},
        {R"({"app":"Kelvara-Backup","data":{"kelvara_tokens_v1":"{\"free\":\"lots\"}"}})", "kelvara_tokens_v1"},
        {R"({"app":"Kelvara-Backup","data":{"kelvara_sound_enabled":"yes"}})", "kelvara_sound_enabled"},
        {R"({"app":"Kelvara-Backup","data":{"kelvara_sudoku_level_kids":"three"}})", "kelvara_sudoku_level_kids"},
        {R"({"app":"Kelvara-Backup","data":{"kelvara_level_unlocks_Pro":"[1]"}})", "kelvara_level_unlocks_Pro"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const RestoreResult r = restore(c.text);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.message("ru").contains(c.error)) << r.message("ru").toStdString();
        EXPECT_FALSE(r.message("zh").isEmpty());
    }
    // The refusal reads in the interface language, its placeholders filled.
    const RestoreResult bad = restore(R"({"app":"Kelvara-Backup","data":{"kelvara_sessions":[1,2]}})");
    EXPECT_TRUE(bad.message("en").startsWith("The backup holds a damaged value kelvara_sessions: "))
        << bad.message("en").toStdString();
    EXPECT_EQ(temp.store->get("kelvara_tokens_v1").value, QStringLiteral(R"({"free":5})"));
    EXPECT_FALSE(temp.store->get(kSessionsKey).value.has_value());
    EXPECT_FALSE(QDir(safety()).exists());
}

TEST_F(BackupTest, ValuesThatAreNotTextAreWrittenAsTheirJsonText)
{
    const RestoreResult r = restore(doc({{"kelvara_sudoku_level_kids", 3},
                                         {"kelvara_onboarded", true},
                                         {"kelvara_sessions", QJsonArray{QJsonObject{{"id", "z"}, {"score", 2.5}}}},
                                         {"kelvara_anything_new", "kept"}}));
    ASSERT_TRUE(r.ok) << r.message("en").toStdString();
    EXPECT_EQ(r.restored, 4);
    EXPECT_EQ(temp.store->get("kelvara_sudoku_level_kids").value, QStringLiteral("3"));
    EXPECT_EQ(temp.store->get("kelvara_onboarded").value, QStringLiteral("true"));
    EXPECT_EQ(QJsonDocument::fromJson(temp.store->get(kSessionsKey).value->toUtf8())
                  .array()[0]
                  .toObject()
                  .value("score")
                  .toDouble(),
              2.5);
    EXPECT_EQ(temp.store->get("kelvara_anything_new").value, QStringLiteral("kept"));
}
