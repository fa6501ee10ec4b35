#include "updater.h"
#include "../i18n.h"
#include "../log.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QUrl>
#include <filesystem>
#include <memory>

#ifndef KELVARA_UPDATE_FEED
#define KELVARA_UPDATE_FEED ""
#endif
#ifndef KELVARA_UPDATE_PUBKEY
#define KELVARA_UPDATE_PUBKEY ""
#endif

namespace kelvara::update {

UpdateConfig loadUpdateConfig(const QString &dataDir)
{
    UpdateConfig c;
    c.feed = QString::fromUtf8(KELVARA_UPDATE_FEED);
    c.publicKey = QString::fromUtf8(KELVARA_UPDATE_PUBKEY);
    const QString ini = QDir(dataDir).filePath(QStringLiteral("settings.ini"));
    if (!dataDir.isEmpty() && QFile::exists(ini)) {
        QSettings s(ini, QSettings::IniFormat);
        c.feed = s.value(QStringLiteral("update/feed"), c.feed).toString();
        c.publicKey = s.value(QStringLiteral("update/public_key"), c.publicKey).toString();
        c.allowLoopbackHttp = s.value(QStringLiteral("update/allow_loopback_http"), false).toBool();
        c.maxBytes = s.value(QStringLiteral("update/max_bytes"), c.maxBytes).toLongLong();
    }
    if (qEnvironmentVariableIsSet("KELVARA_UPDATE_FEED"))
        c.feed = qEnvironmentVariable("KELVARA_UPDATE_FEED");
    if (qEnvironmentVariableIsSet("KELVARA_UPDATE_PUBKEY"))
        c.publicKey = qEnvironmentVariable("KELVARA_UPDATE_PUBKEY");
    if (qEnvironmentVariable("KELVARA_UPDATE_ALLOW_LOOPBACK_HTTP") == QLatin1String("1"))
        c.allowLoopbackHttp = true;
    c.feed = c.feed.trimmed();
    return c;
}

int compareVersions(const QString &a, const QString &b)
{
    auto parts = [](QString v) {
        v = v.trimmed();
        if (v.startsWith(QLatin1Char('v')) || v.startsWith(QLatin1Char('V')))
            v = v.mid(1);
        // Build metadata and pre-release tags do not make a version newer.
        v = v.section(QLatin1Char('+'), 0, 0).section(QLatin1Char('-'), 0, 0);
        QList<qint64> out;
        for (const QString &p : v.split(QLatin1Char('.')))
            out << p.toLongLong();
        while (out.size() > 1 && out.last() == 0)
            out.removeLast();
        return out;
    };
    const auto pa = parts(a), pb = parts(b);
    for (qsizetype i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        const qint64 x = pa.value(i, 0), y = pb.value(i, 0);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

QString currentPlatform()
{
#ifdef Q_OS_WIN
    const QString os = QStringLiteral("windows");
#else
    const QString os = QStringLiteral("linux");
#endif
    QString arch = QSysInfo::currentCpuArchitecture();
    if (arch == QLatin1String("x86_64") || arch == QLatin1String("amd64"))
        arch = QStringLiteral("x86_64");
    return os + QLatin1Char('-') + arch;
}

std::optional<Offer> parseFeed(const QByteArray &json, const QString &currentVersion, const QString &platform,
                               QString *error)
{
    QJsonParseError perr{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &perr);
    if (perr.error != QJsonParseError::NoError || !doc.isObject()) {
        *error = QStringLiteral("the update feed is not a JSON object");
        return std::nullopt;
    }
    const QJsonObject root = doc.object();
    const QString version = root.value(QStringLiteral("version")).toString().trimmed();
    static const QRegularExpression versionShape(QStringLiteral("^[vV]?\\d+(\\.\\d+)*([-+].*)?$"));
    if (!versionShape.match(version).hasMatch()) {
        *error = QStringLiteral("the update feed names no valid version");
        return std::nullopt;
    }
    if (!root.value(QStringLiteral("platforms")).isObject()) {
        *error = QStringLiteral("the update feed has no platforms");
        return std::nullopt;
    }
    error->clear();
    if (compareVersions(version, currentVersion) <= 0)
        return std::nullopt;
    const QJsonObject entry = root.value(QStringLiteral("platforms")).toObject().value(platform).toObject();
    if (entry.isEmpty())
        return std::nullopt;
    Offer o;
    o.currentVersion = currentVersion;
    o.version = version;
    o.date = root.value(QStringLiteral("pub_date")).toString();
    o.body = root.value(QStringLiteral("notes")).toString();
    o.raw = entry;
    o.url = entry.value(QStringLiteral("url")).toString();
    o.signature = entry.value(QStringLiteral("signature")).toString();
    if (o.url.isEmpty() || o.signature.isEmpty()) {
        *error = QStringLiteral("the update feed's entry lacks its file or signature");
        return std::nullopt;
    }
    return o;
}

QString promptText(const Offer &offer, const QString &language)
{
    const Dictionaries &d = Dictionaries::builtIn();
    QString text = d.format(language, QStringLiteral("updateAvailable"), {{QStringLiteral("version"), offer.version}});
    if (!offer.body.isEmpty())
        text += QStringLiteral("\n\n") + offer.body;
    return text + QStringLiteral("\n\n") + d.text(language, QStringLiteral("updateAsk"));
}

bool addressAllowed(const QUrl &url, bool allowLoopbackHttp)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http") || !allowLoopbackHttp)
        return false;
    if (url.host().compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress a;
    return a.setAddress(url.host()) && a.isLoopback();
}

Updater::Updater(QNetworkAccessManager *nam, UpdateConfig config, QString currentVersion, QString target,
                 QObject *parent)
    : QObject(parent), m_nam(nam), m_config(std::move(config)), m_current(std::move(currentVersion)),
      m_target(std::move(target))
{
}

namespace {
QNetworkRequest request(const QUrl &url, bool allowLoopbackHttp)
{
    QNetworkRequest req(url);
    req.setTransferTimeout(60000);
    // Redirects (release hosting sends them) may not leave HTTPS.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, allowLoopbackHttp
                                                                   ? QNetworkRequest::SameOriginRedirectPolicy
                                                                   : QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setMaximumRedirectsAllowed(5);
    return req;
}
} // namespace

void Updater::check(CheckDone done)
{
    const QUrl url(m_config.feed);
    if (m_config.feed.isEmpty()) {
        done(std::nullopt, QStringLiteral("no update feed configured"));
        return;
    }
    if (!addressAllowed(url, m_config.allowLoopbackHttp)) {
        done(std::nullopt, QStringLiteral("the update feed must be an HTTPS address"));
        return;
    }
    QNetworkReply *reply = m_nam->get(request(url, m_config.allowLoopbackHttp));
    connect(reply, &QNetworkReply::finished, this, [this, reply, done]() {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            done(std::nullopt, QStringLiteral("feed: ") + reply->errorString());
            return;
        }
        const QByteArray body = reply->read(4 * 1024 * 1024);
        QString error;
        auto offer = parseFeed(body, m_current, currentPlatform(), &error);
        done(offer, error);
    });
}

void Updater::downloadAndInstall(const Offer &offer, InstallDone done)
{
    const QUrl url(offer.url);
    if (!addressAllowed(url, m_config.allowLoopbackHttp)) {
        done(QStringLiteral("the update file must come from an HTTPS address"));
        return;
    }
    QString keyError;
    const PublicKey key = parsePublicKey(m_config.publicKey, &keyError);
    if (!keyError.isEmpty()) {
        done(QStringLiteral("no release key: ") + keyError);
        return;
    }
    const QFileInfo target(m_target);
    const QString dir = target.absolutePath();
    auto file = std::make_shared<QTemporaryFile>(
#ifdef Q_OS_WIN
        QDir::temp().filePath(QStringLiteral("kelvara-setup-XXXXXX.exe"))
#else
        QDir(dir).filePath(QStringLiteral(".kelvara-update-XXXXXX"))
#endif
    );
    if (!file->open()) {
#ifndef Q_OS_WIN
        // The new executable is written beside the running one and moved
        // over it; a folder the user cannot write to (a system package's)
        // is left to the system's package manager.
        done(QStringLiteral("the program's folder %1 is not writable (%2); update it with the system's package manager")
                 .arg(dir, file->errorString()));
#else
        done(QStringLiteral("cannot write the download: ") + file->errorString());
#endif
        return;
    }
    QNetworkReply *reply = m_nam->get(request(url, m_config.allowLoopbackHttp));
    auto failed = std::make_shared<QString>();
    const qint64 limit = m_config.maxBytes;
    connect(reply, &QNetworkReply::readyRead, this, [reply, file, failed, limit]() {
        if (!failed->isEmpty())
            return;
        const QByteArray chunk = reply->readAll();
        if (file->size() + chunk.size() > limit) {
            *failed = QStringLiteral("the update file is larger than %1 bytes").arg(limit);
            reply->abort();
            return;
        }
        if (file->write(chunk) != chunk.size()) {
            *failed = QStringLiteral("cannot write the download: ") + file->errorString();
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, file, failed, offer, key, done]() {
        reply->deleteLater();
        if (!failed->isEmpty()) {
            done(*failed);
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            done(QStringLiteral("download: ") + reply->errorString());
            return;
        }
        file->flush();
        file->seek(0);
        const QByteArray data = file->readAll();
        const Verification v = verify(data, offer.signature, key);
        if (!v.ok) {
            done(QStringLiteral("signature: ") + v.error);
            return;
        }
#ifdef Q_OS_WIN
        file->setAutoRemove(false);
        file->close();
        if (!QProcess::startDetached(file->fileName(), {QStringLiteral("/PASSIVE")})) {
            done(QStringLiteral("the installer could not be started"));
            return;
        }
        done(QString());
#else
        file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                             | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                             | QFileDevice::ExeOther);
        file->close();
        std::error_code ec;
        std::filesystem::rename(file->fileName().toStdString(), m_target.toStdString(), ec);
        if (ec) {
            done(QStringLiteral("the new program could not be put in place: ") + QString::fromStdString(ec.message()));
            return;
        }
        file->setAutoRemove(false); // it is the program now
        log::info(QStringLiteral("[UpdateGate] installed Kelvara ") + offer.version);
        done(QString());
#endif
    });
}

} // namespace kelvara::update
