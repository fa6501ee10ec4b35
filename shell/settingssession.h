#pragma once
// What the settings screen changes besides the theme, language and
// profile: the sound, vibration and music switches, and the backup both
// ways (the clipboard and files). A restore is shown before it writes; once
// written, the running program reads the restored data again.
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariantMap>
#include <memory>

namespace kelvara {

struct AppContext;
struct RestorePlan;

class SettingsSession : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool sound READ sound WRITE setSound NOTIFY changed)
    Q_PROPERTY(bool vibration READ vibration WRITE setVibration NOTIFY changed)
    Q_PROPERTY(bool music READ music WRITE setMusic NOTIFY changed)
public:
    explicit SettingsSession(QObject *parent = nullptr);
    ~SettingsSession() override;
    void attach(AppContext *ctx);
    void classBegin() override;
    void componentComplete() override {}

    bool sound() const;
    void setSound(bool on);
    bool vibration() const;
    void setVibration(bool on);
    bool music() const;
    void setMusic(bool on);

    // The backup document to the clipboard: {ok, titleKey, message}.
    Q_INVOKABLE QVariantMap copyBackup();
    // The backup document to a file (a path or file URL): {ok, titleKey,
    // message}.
    Q_INVOKABLE QVariantMap saveBackupFile(const QString &target);
    // Reads a document and checks it without writing. {state, titleKey,
    // message, exportedAt, count}: state "empty" (nothing on the
    // clipboard), "error" (refused, with the reason) or "ready" (confirm
    // with confirmRestore).
    Q_INVOKABLE QVariantMap prepareRestoreFromClipboard();
    Q_INVOKABLE QVariantMap prepareRestoreFromFile(const QString &target);
    // Writes the prepared document, then has the program read its data
    // again: {ok, titleKey, message, count}.
    Q_INVOKABLE QVariantMap confirmRestore();
    Q_INVOKABLE void cancelRestore();
    // A file name for a new backup: kelvara-backup-YYYY-MM-DD.json.
    Q_INVOKABLE QString backupFileName() const;

signals:
    void changed();

private:
    QVariantMap prepared(const RestorePlan &plan);
    QString language() const;
    QString text(const QString &key, const QVariantMap &values = {}) const;
    AppContext *m_ctx = nullptr;
    std::unique_ptr<RestorePlan> m_plan;
};

} // namespace kelvara
