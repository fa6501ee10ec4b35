#pragma once
// The update cycle's native side: the feed check, the download and its
// signature check, and the install. Nothing unsigned, tampered or older is
// ever installed; every failure is reported and changes nothing.
#include "minisign.h"
#include <QJsonObject>
#include <QObject>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace kelvara::update {

struct UpdateConfig {
    QString feed;                   // address of latest.json; empty: no check
    QString publicKey;              // minisign public key (Base64 text of the key file)
    bool allowLoopbackHttp = false; // plain HTTP to 127.0.0.1/localhost (tests)
    qint64 maxBytes = 512ll * 1024 * 1024;
};

// Build-time defaults, then `settings.ini` of the data folder ([update]
// feed=, public_key=, allow_loopback_http=, max_bytes=), then the
// environment (KELVARA_UPDATE_FEED, KELVARA_UPDATE_PUBKEY,
// KELVARA_UPDATE_ALLOW_LOOPBACK_HTTP).
UpdateConfig loadUpdateConfig(const QString &dataDir);

// Numeric comparison of dotted versions: 1.10.0 is newer than 1.9.0.
// Negative, zero or positive like strcmp.
int compareVersions(const QString &a, const QString &b);

// "linux-x86_64" or "windows-x86_64" (the feed's platform keys).
QString currentPlatform();

struct Offer {
    QString currentVersion;
    QString version;
    QString date;
    QString body;    // release notes, may be empty
    QJsonObject raw; // the feed entry of this platform
    QString url;
    QString signature;
};

// Reads a feed: an offer when it names a strictly newer version with an
// entry for the platform; none otherwise. `error` is set for a malformed
// feed.
std::optional<Offer> parseFeed(const QByteArray &json, const QString &currentVersion, const QString &platform,
                               QString *error);

// The confirmation text in an interface language: the version, the
// release notes and the question.
QString promptText(const Offer &offer, const QString &language);

// Whether an address may be fetched: HTTPS, or plain HTTP to a loopback
// host when allowed.
bool addressAllowed(const QUrl &url, bool allowLoopbackHttp);

class Updater : public QObject {
    Q_OBJECT
public:
    using CheckDone = std::function<void(std::optional<Offer> offer, QString error)>;
    using InstallDone = std::function<void(QString error)>; // empty: installed

    // `target` is the file the update replaces: the running executable.
    Updater(QNetworkAccessManager *nam, UpdateConfig config, QString currentVersion, QString target,
            QObject *parent = nullptr);
    bool enabled() const { return !m_config.feed.isEmpty(); }
    void check(CheckDone done);
    // Downloads the offered file next to the target, verifies its signature
    // and only then puts it in place (Linux: moved over the executable in
    // one step; Windows: the installer is started).
    void downloadAndInstall(const Offer &offer, InstallDone done);

private:
    QNetworkAccessManager *m_nam;
    UpdateConfig m_config;
    QString m_current;
    QString m_target;
};

// Restarts the program: starts the given executable and quits this one.
class ProcessService {
public:
    virtual ~ProcessService() = default;
    virtual void restart(const QString &program, const QStringList &arguments) = 0;
};

} // namespace kelvara::update
