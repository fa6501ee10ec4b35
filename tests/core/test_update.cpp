// The update cycle's native side: version order, the feed, minisign
// signatures made by the real minisign tool, and the download and install
// against a local file server.
#include "core/update/updater.h"
#include "support/fileserver.h"
#include "support/minisignfixture.h"
#include "support/testhttpserver.h"
#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <gtest/gtest.h>

using namespace kelvara::update;
using namespace kelvara::test;

TEST(UpdateVersions, CompareNumerically)
{
    EXPECT_GT(compareVersions("1.10.0", "1.9.0"), 0);
    EXPECT_EQ(compareVersions("1.82.0", "1.82.0"), 0);
    EXPECT_EQ(compareVersions("v1.82", "1.82.0"), 0);
    EXPECT_LT(compareVersions("1.82.0", "1.83.0"), 0);
    EXPECT_GT(compareVersions("2.0.0", "1.99.99"), 0);
    EXPECT_EQ(compareVersions("1.83.0-beta", "1.83.0"), 0);
}

TEST(UpdateFeed, OffersOnlyANewerVersionForThisPlatform)
{
    const QString platform = currentPlatform();
    auto feed = [&](const QString &version, const QString &plat, const QString &notes = QString()) {
        QJsonObject entry{{"url", "https://example.org/kelvara"}, {"signature", "c2ln"}};
        QJsonObject root{
            {"version", version}, {"pub_date", "2026-12-01T10:00:00Z"}, {"platforms", QJsonObject{{plat, entry}}}};
        if (!notes.isEmpty())
            root.insert("notes", notes);
        return QJsonDocument(root).toJson();
    };
    QString e;
    EXPECT_FALSE(parseFeed(feed("1.82.0", platform), "1.82.0", platform, &e));
    EXPECT_TRUE(e.isEmpty());
    EXPECT_FALSE(parseFeed(feed("1.81.9", platform), "1.82.0", platform, &e));
    EXPECT_FALSE(parseFeed(feed("1.83.0", "darwin-aarch64"), "1.82.0", platform, &e));
    auto offer = parseFeed(feed("1.83.0", platform, "Fixes"), "1.82.0", platform, &e);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->version, QStringLiteral("1.83.0"));
    EXPECT_EQ(offer->currentVersion, QStringLiteral("1.82.0"));
    EXPECT_EQ(offer->date, QStringLiteral("2026-12-01T10:00:00Z"));
    EXPECT_EQ(promptText(*offer, "ru"),
              QStringLiteral("Доступно обновление Kelvara 1.83.0.\n\nFixes\n\nСкачать и установить сейчас?"));
    EXPECT_EQ(promptText(*offer, "en"),
              QStringLiteral("A Kelvara update 1.83.0 is available.\n\nFixes\n\nDownload and install now?"));
    offer->body.clear();
    EXPECT_EQ(promptText(*offer, "ru"),
              QStringLiteral("Доступно обновление Kelvara 1.83.0.\n\nСкачать и установить сейчас?"));
    for (const QByteArray bad : {QByteArray("not json"), QByteArray(R"({"version":"1.99.0"})"),
                                 QByteArray(R"({"version":"soon","platforms":{}})")}) {
        EXPECT_FALSE(parseFeed(bad, "1.82.0", platform, &e));
        EXPECT_FALSE(e.isEmpty()) << bad.constData();
    }
    EXPECT_TRUE(platform == "linux-x86_64" || platform == "windows-x86_64" || platform.contains('-'));
}

TEST(UpdateFeed, OnlyHttpsOrAllowedLoopbackAddresses)
{
    EXPECT_TRUE(addressAllowed(QUrl("https://github.com/x/latest.json"), false));
    EXPECT_FALSE(addressAllowed(QUrl("http://github.com/x/latest.json"), true));
    EXPECT_FALSE(addressAllowed(QUrl("http://127.0.0.1:8080/latest.json"), false));
    EXPECT_TRUE(addressAllowed(QUrl("http://127.0.0.1:8080/latest.json"), true));
    EXPECT_FALSE(addressAllowed(QUrl("file:///etc/passwd"), true));
}

TEST(Minisign, RealSignaturesVerifyAndEveryTamperingFails)
{
    MinisignKey key, other;
    ASSERT_TRUE(key.ok && other.ok) << "minisign is needed for these tests";
    QString e;
    const PublicKey pk = parsePublicKey(key.configKey(), &e);
    ASSERT_TRUE(e.isEmpty()) << e.toStdString();
    const QByteArray data = QByteArray("new kelvara build\n").repeated(1000);

    for (bool legacy : {false, true}) {
        SCOPED_TRACE(legacy ? "legacy" : "prehashed");
        const QString sig = key.sign(data, "timestamp:1 file:kelvara", legacy);
        ASSERT_FALSE(sig.isEmpty());
        const Verification good = verify(data, base64(sig), pk);
        EXPECT_TRUE(good.ok) << good.error.toStdString();
        EXPECT_EQ(good.trustedComment, QStringLiteral("timestamp:1 file:kelvara"));
        EXPECT_TRUE(verify(data, sig, pk).ok); // plain text works too

        QByteArray tampered = data;
        tampered[100] = 'X';
        EXPECT_FALSE(verify(tampered, base64(sig), pk).ok);
        // The trusted comment changed: its global signature fails.
        QString comment = sig;
        comment.replace("trusted comment: timestamp:1", "trusted comment: timestamp:2");
        const Verification c = verify(data, base64(comment), pk);
        EXPECT_FALSE(c.ok);
        EXPECT_TRUE(c.error.contains("trusted comment"));
        // Another key: the key id does not match.
        const PublicKey otherKey = parsePublicKey(other.configKey(), &e);
        const Verification k = verify(data, base64(sig), otherKey);
        EXPECT_FALSE(k.ok);
        EXPECT_TRUE(k.error.contains("another key"));
    }
    EXPECT_FALSE(verify(data, "", pk).ok);
    EXPECT_FALSE(verify(data, "bm90IGEgc2lnbmF0dXJl", pk).ok);
    parsePublicKey("garbage", &e);
    EXPECT_FALSE(e.isEmpty());
}

namespace {
struct UpdateFixture : ::testing::Test {
    MinisignKey key;
    FileServer server;
    QNetworkAccessManager nam;
    QTemporaryDir install;
    QString target() const { return install.filePath("kelvara"); }
    void SetUp() override
    {
        ASSERT_TRUE(key.ok);
        ASSERT_TRUE(server.listen());
        QFile f(target());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old build");
    }
    UpdateConfig config() const
    {
        UpdateConfig c;
        c.feed = server.url("/latest.json");
        c.publicKey = key.configKey();
        c.allowLoopbackHttp = true;
        return c;
    }
    Offer offerFor(const QByteArray &file, const QString &signature)
    {
        server.files["/kelvara-1.83.0"] = file;
        Offer o;
        o.version = "1.83.0";
        o.url = server.url("/kelvara-1.83.0");
        o.signature = signature;
        return o;
    }
    QString install_(Updater &u, const Offer &o)
    {
        QString result = "pending";
        u.downloadAndInstall(o, [&](const QString &e) { result = e; });
        EXPECT_TRUE(waitFor([&] { return result != "pending"; }, 10000));
        return result;
    }
    QByteArray installed() const
    {
        QFile f(target());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int leftovers() const
    {
        return int(QDir(install.path()).entryList({".kelvara-update-*"}, QDir::Hidden | QDir::Files).size());
    }
};
} // namespace

TEST_F(UpdateFixture, AGoodUpdateReplacesTheExecutableInOneStep)
{
    Updater u(&nam, config(), "1.82.0", target());
    const QByteArray build = QByteArray("#!/bin/sh\necho 1.83.0\n");
    EXPECT_EQ(install_(u, offerFor(build, base64(key.sign(build)))), QString());
    EXPECT_EQ(installed(), build);
    EXPECT_TRUE(QFileInfo(target()).isExecutable());
    EXPECT_EQ(leftovers(), 0);
}

TEST_F(UpdateFixture, NothingIsInstalledWhenAnythingIsWrong)
{
    const QByteArray build = QByteArray("new build");
    const QString good = base64(key.sign(build));
    struct Case {
        const char *name;
        QByteArray served;
        QString signature;
        UpdateConfig config;
    };
    UpdateConfig wrongKey = config();
    MinisignKey other;
    wrongKey.publicKey = other.configKey();
    UpdateConfig tiny = config();
    tiny.maxBytes = 4;
    UpdateConfig noHttp = config();
    noHttp.allowLoopbackHttp = false;
    QString tamperedComment = key.sign(build);
    tamperedComment.replace("trusted comment: ", "trusted comment: x");
    const QList<Case> cases = {
        {"tampered file", QByteArray("new build!"), good, config()},
        {"wrong key", build, good, wrongKey},
        {"tampered trusted comment", build, base64(tamperedComment), config()},
        {"missing signature", build, QString(), config()},
        {"too large", build, good, tiny},
        {"plain http", build, good, noHttp},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Updater u(&nam, c.config, "1.82.0", target());
        const QString error = install_(u, offerFor(c.served, c.signature));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(installed(), QByteArray("old build"));
        EXPECT_EQ(leftovers(), 0);
    }
}

TEST_F(UpdateFixture, AFolderThatCannotBeWrittenIsLeftToThePackageManager)
{
    QFile::setPermissions(install.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Root may write anywhere: then a folder of the kernel's own file
    // system stands in for a system package's folder.
    const QString where = QFileInfo(install.path()).isWritable() ? QStringLiteral("/proc/kelvara") : target();
    const QByteArray build("new build");
    Updater u(&nam, config(), "1.82.0", where);
    const QString error = install_(u, offerFor(build, base64(key.sign(build))));
    QFile::setPermissions(install.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(error.contains("not writable")) << error.toStdString();
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(UpdateFixture, TheCheckReadsTheFeed)
{
    server.files["/latest.json"] =
        QJsonDocument(QJsonObject{{"version", "1.83.0"},
                                  {"notes", "Fixes"},
                                  {"platforms", QJsonObject{{currentPlatform(), QJsonObject{{"url", server.url("/k")},
                                                                                            {"signature", "x"}}}}}})
            .toJson();
    Updater u(&nam, config(), "1.82.0", target());
    std::optional<Offer> got;
    QString error = "pending";
    u.check([&](std::optional<Offer> o, QString e) {
        got = o;
        error = e;
    });
    ASSERT_TRUE(waitFor([&] { return error != "pending"; }));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->body, QStringLiteral("Fixes"));
    // An unreachable feed is an error, not an offer.
    UpdateConfig gone = config();
    gone.feed = server.url("/missing.json");
    Updater u2(&nam, gone, "1.82.0", target());
    error = "pending";
    u2.check([&](std::optional<Offer> o, QString e) {
        got = o;
        error = e;
    });
    ASSERT_TRUE(waitFor([&] { return error != "pending"; }));
    EXPECT_FALSE(got);
    EXPECT_FALSE(error.isEmpty());
}
