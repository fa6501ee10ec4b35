// The settings: the backup both ways with its confirmation, a restore that
// the running program follows at once, the switches, the reminder record,
// and the screen itself.
#include "core/profileservice.h"
#include "core/reminders.h"
#include "core/sqlitestore.h"
#include "core/tokens.h"
#include "shell/apphost.h"
#include "shell/qmltypes.h"
#include "shell/settingssession.h"
#include "support/failingstore.h"
#include "support/items.h"
#include "support/screentest.h"
#include "support/tempstore.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

using namespace kelvara;
using kelvara::test::findVisible;

namespace {
// The fixture opens a real data host in a temporary folder and attaches the settings and the theme
// to its context, so changes made through one service show up in the others. A backup leaves by
// clipboard or file and comes back in two steps: a prepare call reads and judges the document, and
// only confirmRestore writes it. The tests compare the raw stored text with what the running
// services report. Further down the reminder record is checked on a bare store, and the restore is
// repeated through the settings screen.
class Backup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host has to be open before the two objects attach to its context. If opening fails,
        // the assertion ends SetUp and the test body is not run.
        QString e;
        ASSERT_TRUE(data.open(dir.path(), &e)) << e.toStdString();
        settings.attach(&data.context());
        theme.attach(&data.context());
    }
    // A missing key reads as "(none)", so it can be compared as text and is not confused with a
    // stored empty string.
    QString stored(const QString &key) { return data.store()->get(key).value.value_or("(none)"); }
    // Declared before the data host and so destroyed after it: the host is gone before its folder
    // is removed.
    QTemporaryDir dir;
    DataHost data;
    SettingsSession settings;
    ThemeObject theme{nullptr};
};
} // namespace

TEST_F(Backup, ACopiedBackupRestoresEveryKeyAndTheProgramFollowsAtOnce)
{
    data.tokens()->addTokens("chess", 50);
    ASSERT_TRUE(data.profiles()->switchProfile("chess"));
    theme.setColorblind(true);
    const QVariantMap copied = settings.copyBackup();
    ASSERT_TRUE(copied.value("ok").toBool()) << copied.value("message").toString().toStdString();
    EXPECT_EQ(copied.value("titleKey").toString(), QStringLiteral("alert_backup_copied"));
    const QString document = QGuiApplication::clipboard()->text();
    // The count is taken from the copied document itself and serves as the expected number for the
    // prepare and restore steps. It is 3 here: the tokens, the active profile and the colour-blind
    // choice.
    const int keys = int(QJsonDocument::fromJson(document.toUtf8()).object().value("data").toObject().size());
    EXPECT_EQ(keys, 3);

    // Later: more tokens, another profile and look, and a key of this
    // machine alone.
    data.tokens()->addTokens("chess", 100);
    // Each of the three backed-up values now differs from its copy, so a value still held in
    // memory would show after the restore.
    ASSERT_TRUE(data.profiles()->switchProfile("kids"));
    theme.setColorblind(false);
    ASSERT_TRUE(data.store()->set("kelvara_only_here", "kept").ok);

    // The document is shown first: nothing is written until confirmed.
    const QVariantMap ready = settings.prepareRestoreFromClipboard();
    EXPECT_EQ(ready.value("state").toString(), QStringLiteral("ready"));
    EXPECT_EQ(ready.value("count").toInt(), keys);
    EXPECT_TRUE(ready.value("message").toString().contains(QString::number(keys)));
    EXPECT_EQ(stored("kelvara_active_profile"), QStringLiteral("kids"));

    const QVariantMap done = settings.confirmRestore();
    ASSERT_TRUE(done.value("ok").toBool()) << done.value("message").toString().toStdString();
    EXPECT_EQ(done.value("count").toInt(), keys);
    EXPECT_EQ(done.value("message").toString(),
              QStringLiteral("Restored %1 records. Kelvara now shows the restored data.").arg(keys));
    // The restore merges: a key that the document does not name keeps its value.
    EXPECT_EQ(stored("kelvara_only_here"), QStringLiteral("kept"));

    // What the program held is read again: the balance, the profile and
    // its look, the colour-blind choice. A later credit adds to the
    // restored balance, not to the stale one.
    EXPECT_EQ(data.tokens()->getTokens("chess"), 50);
    EXPECT_EQ(data.profiles()->profile().id, QStringLiteral("chess"));
    EXPECT_EQ(theme.primary(), QColor("#eab308"));
    EXPECT_TRUE(theme.colorblind());
    data.tokens()->addTokens("chess", 5);
    // 50 restored plus 5 makes 55. A balance still held from before the restore would have given
    // 150 + 5 = 155. Reading the stored text shows that the sum was written as well.
    EXPECT_EQ(QJsonDocument::fromJson(stored("kelvara_tokens_v1").toUtf8()).object().value("chess").toInt(), 55);

    // A confirmed plan is used once.
    EXPECT_FALSE(settings.confirmRestore().value("ok").toBool());
}

TEST_F(Backup, RefusedAndEmptyDocumentsWriteNothing)
{
    // Blank text is "empty" and gets advice on what to do. The rest are errors: no JSON, another
    // app's name, and a document whose only key is "language". Where message is null, only a
    // non-empty text is required.
    const struct {
        const char *clipboard;
        const char *state;
        const char *message;
    } cases[] = {
        {"", "empty", "Copy the backup text (JSON) to the clipboard, then tap “Restore from backup” again."},
        {"   \n ", "empty", "Copy the backup text (JSON) to the clipboard, then tap “Restore from backup” again."},
        {"not json", "error", nullptr},
        {R"({"app":"Other","data":{"kelvara_onboarded":"true"}})", "error", nullptr},
        {R"({"app":"Kelvara-Backup","data":{"language":"ru"}})", "error", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.clipboard);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        const QVariantMap r = settings.prepareRestoreFromClipboard();
        EXPECT_EQ(r.value("state").toString(), QString(c.state));
        EXPECT_FALSE(r.value("message").toString().isEmpty());
        if (c.message)
            EXPECT_EQ(r.value("message").toString(), QString::fromUtf8(c.message));
        // A refused document must leave no plan behind, so there is nothing to confirm.
        EXPECT_FALSE(settings.confirmRestore().value("ok").toBool());
    }
    // The last case tried to set this key, so its absence shows that the refusal came before any
    // write.
    EXPECT_EQ(stored("language"), QStringLiteral("(none)"));

    // Cancelling drops the prepared document.
    QGuiApplication::clipboard()->setText(R"({"app":"Kelvara-Backup","data":{"kelvara_onboarded":"true"}})");
    EXPECT_EQ(settings.prepareRestoreFromClipboard().value("state").toString(), QStringLiteral("ready"));
    settings.cancelRestore();
    EXPECT_FALSE(settings.confirmRestore().value("ok").toBool());
    EXPECT_EQ(stored("kelvara_onboarded"), QStringLiteral("(none)"));
}

TEST_F(Backup, AFileRoundTripAndANumberWrittenAsText)
{
    const QString file = dir.filePath("kelvara-backup.json");
    ASSERT_TRUE(data.store()->set("kelvara_onboarded", "true").ok);
    const QVariantMap saved = settings.saveBackupFile(QUrl::fromLocalFile(file).toString());
    ASSERT_TRUE(saved.value("ok").toBool()) << saved.value("message").toString().toStdString();
    EXPECT_TRUE(saved.value("message").toString().contains("kelvara-backup.json"));
    // With the key removed, only the file can bring it back.
    ASSERT_TRUE(data.store()->remove("kelvara_onboarded").ok);
    const QVariantMap ready = settings.prepareRestoreFromFile(QUrl::fromLocalFile(file).toString());
    ASSERT_EQ(ready.value("state").toString(), QStringLiteral("ready"));
    EXPECT_EQ(ready.value("count").toInt(), 1);
    ASSERT_TRUE(settings.confirmRestore().value("ok").toBool());
    EXPECT_EQ(stored("kelvara_onboarded"), QStringLiteral("true"));

    EXPECT_EQ(settings.prepareRestoreFromFile(dir.filePath("missing.json")).value("state").toString(),
              QStringLiteral("error"));
    // The missing folder is not created; the save reports failure.
    EXPECT_FALSE(settings.saveBackupFile(dir.filePath("no/such/folder/b.json")).value("ok").toBool());

    // A number in the document is stored as its text.
    QGuiApplication::clipboard()->setText(R"({"app":"Kelvara-Backup","data":{"kelvara_sudoku_level_chess":3}})");
    ASSERT_EQ(settings.prepareRestoreFromClipboard().value("state").toString(), QStringLiteral("ready"));
    ASSERT_TRUE(settings.confirmRestore().value("ok").toBool());
    // The document held the bare number 3, while the store keeps text, so it is read back as "3".
    EXPECT_EQ(stored("kelvara_sudoku_level_chess"), QStringLiteral("3"));
}

TEST_F(Backup, SwitchesAreWrittenThroughTheSoundService)
{
    // On a fresh store sound is on and music is off. Only a change writes a key, as the text
    // "true" or "false".
    EXPECT_TRUE(settings.sound());
    EXPECT_FALSE(settings.music());
    settings.setSound(false);
    settings.setVibration(false);
    EXPECT_EQ(stored("kelvara_sound_enabled"), QStringLiteral("false"));
    EXPECT_EQ(stored("kelvara_haptic_enabled"), QStringLiteral("false"));
    EXPECT_FALSE(settings.sound());
}

TEST(Reminders, TheRecordOverTheDefaults)
{
    kelvara::test::TempStore temp;
    EXPECT_EQ(loadReminderSettings(*temp.store), kDefaultReminders);
    // Each field is judged alone. In the third case "yes" is no boolean and 25 no hour, so both
    // fall back, yet the evening hour 21 is kept. In the last, 7.5 is not a whole hour and becomes
    // 9. Only unreadable JSON gives up the whole record.
    const struct {
        const char *stored;
        Reminders expected;
    } cases[] = {
        {"not json", kDefaultReminders},
        {R"({"morning":true})", {true, 9, false, 22}},
        {R"({"evening":"yes","eveningHour":21,"morningHour":25})", {false, 9, false, 21}},
        {R"({"morning":false,"morningHour":7.5})", {false, 9, false, 22}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(temp.store->set(kRemindersKey, c.stored).ok);
        EXPECT_EQ(loadReminderSettings(*temp.store), c.expected);
    }
    const Reminders mine{true, 7, true, 23};
    saveReminderSettings(*temp.store, mine);
    EXPECT_EQ(loadReminderSettings(*temp.store), mine);
    EXPECT_FALSE(requestReminderPermission());
}

namespace {
class SettingsScreen : public kelvara::test::ScreenTest {};
} // namespace

TEST_F(SettingsScreen, ARestoreAsksFirstAndTheDarkFlipEndsWithAProfileSwitch)
{
    Open how;
    how.size = QSize(1000, 900);
    open("/settings", how);
    QQuickItem *root = host.window()->contentItem();
    // Replaces the base class's mouse click within this test. The fixed wait after the key gives
    // the screen time to react before the next lookup.
    auto click = [&](const char *name) {
        QQuickItem *it = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (it = findVisible(root, name)) != nullptr; })) << name;
        // Through the keyboard: focus and press, as a keyboard user would.
        it->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(host.window(), Qt::Key_Space);
        QTest::qWait(300);
    };

    // The free profile is light; the flip turns it dark until a switch.
    EXPECT_FALSE(host.data().context().profiles->profile().dark);
    click("settingDark");
    EXPECT_TRUE(findVisible(root, "settingDark")->property("on").toBool());
    host.data().profiles()->switchProfile("kids");
    // The flip was never a setting of the profile, so switching to another one must drop it. The
    // switch item follows a moment later, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !findVisible(root, "settingDark")->property("on").toBool(); }));

    // The tokens value is itself JSON stored as a string, hence the escaped quotes inside the
    // document.
    QGuiApplication::clipboard()->setText(
        R"({"app":"Kelvara-Backup","exported_at":"2026-12-01T10:00:00.000Z","data":{"kelvara_tokens_v1":"{\"kids\":90}"}})");
    click("settingRestoreClipboard");
    ASSERT_TRUE(QTest::qWaitFor([&] { return findVisible(root, "alertDialog") != nullptr; }))
        << "the popup's content lives under the window's overlay";
    // The dialog is open but not yet confirmed, so the balance must still be untouched.
    EXPECT_EQ(host.data().tokens()->getTokens("kids"), 0);
    click("alertConfirm");
    // The question and the outcome can both show an alertTitle, so the wait is for its text and
    // not just for the item.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QQuickItem *t = findVisible(root, "alertTitle");
        return t && t->property("text").toString() == QStringLiteral("Backup restored ✓");
    }));
    EXPECT_EQ(host.data().tokens()->getTokens("kids"), 90);
}
