// The update prompt's choices: an install offered only where this copy can
// replace itself (elsewhere the news once per version), and an installer
// left to replace the program without the old one being started again.
#include "core/update/updater.h"
#include "shell/updategate.h"
#include "support/fileserver.h"
#include "support/minisignfixture.h"
#include "support/testhttpserver.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

namespace {

// Each test publishes a signed release on a local HTTP server, builds an Updater that claims to be
// the older 1.82.0, and drives an UpdateGate over it as the program would. The gate's process
// actions land in a recorder instead of ending the test run, so a test can check exactly which
// were asked for. The release has to be published before the gate starts, because starting it
// reads the feed.
struct RecordingProcess final : update::ProcessService {
    QStringList calls;
    void restart(const QString &program, const QStringList &) override { calls << "restart " + program; }
    void quit() override { calls << "quit"; }
};

struct GateFixture : ::testing::Test {
    MinisignKey key;
    FileServer server;
    QNetworkAccessManager nam;
    QTemporaryDir dir;
    RecordingProcess process;

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // signing key or a listening server.
        ASSERT_TRUE(key.ok) << "minisign is needed";
        ASSERT_TRUE(server.listen());
    }
    // The signature covers the file's bytes, with a release comment naming the version and
    // platform. The feed lists it under the current platform, so the updater finds an entry
    // wherever the test runs.
    void publish(const QByteArray &file)
    {
        server.files["/kelvara-1.83.0"] = file;
        const QJsonObject entry{
            {"url", server.url("/kelvara-1.83.0")},
            {"signature", base64(key.sign(file, releaseComment("1.83.0", update::currentPlatform())))}};
        server.files["/latest.json"] =
            QJsonDocument(QJsonObject{{"version", "1.83.0"},
                                      {"notes", "Fixes"},
                                      {"platforms", QJsonObject{{update::currentPlatform(), entry}}}})
                .toJson();
    }
    update::UpdateConfig config() const
    {
        update::UpdateConfig c;
        c.feed = server.url("/latest.json");
        c.publicKey = key.configKey();
        c.allowLoopbackHttp = true;
        // The state file lives in the fixture's folder, so updaters created one after another in a
        // test share what was remembered.
        c.statePath = dir.filePath("update-state.ini");
        return c;
    }
    // Starts a gate as the program does at start; true when it asks.
    bool startGate(UpdateGate &gate)
    {
        // The spy is set up before start(), so a finish signalled during that call is not missed.
        QSignalSpy finished(&gate, &UpdateGate::finished);
        gate.start();
        // The gate either asks or finishes without asking; waiting for both keeps a silent start
        // from running into the timeout.
        EXPECT_TRUE(waitFor([&] { return gate.asking() || finished.count() > 0; }, 10000));
        return gate.asking();
    }
};

} // namespace

TEST_F(GateFixture, ACopyThatCannotReplaceItselfTellsOfEachVersionOnce)
{
    publish("new build");
    // Updater and gate are new in each round, so only the state file can tell the second start
    // that 1.83.0 was already announced.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        update::Updater updater(&nam, config(), "1.82.0", "/usr/bin/kelvara");
        UpdateGate gate(&updater, &process, nullptr, nullptr);
        const bool asked = startGate(gate);
        if (start == 0) {
            ASSERT_TRUE(asked);
            EXPECT_FALSE(gate.canInstall());
            EXPECT_TRUE(gate.prompt().startsWith("A Kelvara update 1.83.0 is available.\n\nFixes\n\n"));
            EXPECT_TRUE(gate.prompt().contains("cannot update itself")) << gate.prompt().toStdString();
            EXPECT_TRUE(gate.prompt().contains(server.url("/"))) << gate.prompt().toStdString();
            gate.accept(); // OK closes the news; nothing is downloaded
            EXPECT_FALSE(gate.asking());
        } else {
            EXPECT_FALSE(asked); // the same version is not announced again
        }
    }
    // The feed was read, but the release file was never requested and the process was neither quit
    // nor restarted.
    EXPECT_FALSE(server.requests.contains("/kelvara-1.83.0"));
    EXPECT_TRUE(process.calls.isEmpty());
}

TEST_F(GateFixture, AnInstallerQuitsTheProgramWithoutStartingTheOldOne)
{
    // The published installer is a script whose only effect is to create this file, which proves
    // that it ran.
    const QString marker = dir.filePath("installer-ran");
    publish(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    update::UpdateConfig c = config();
    // Makes the updater run the downloaded file as an installer.
    c.runInstaller = true;
    update::Updater updater(&nam, c, "1.82.0", dir.filePath("kelvara.exe"));
    UpdateGate gate(&updater, &process, nullptr, nullptr);
    ASSERT_TRUE(startGate(gate));
    EXPECT_TRUE(gate.canInstall());
    QSignalSpy finished(&gate, &UpdateGate::finished);
    gate.accept();
    ASSERT_TRUE(waitFor([&] { return finished.count() > 0; }, 10000));
    // Comparing the whole list also rules out a restart before or after the quit.
    EXPECT_EQ(process.calls, QStringList{"quit"});
    // The installer is a separate process and may still be running when the gate finishes, so its
    // marker is polled for.
    EXPECT_TRUE(waitFor([&] { return QFile::exists(marker); }, 10000));
}
