// The researcher's files of a real play: a game played in real time by a
// person's keys on the window, then the sessions and trials exports written by the
// program's command line over the same data, read back as a spreadsheet
// reads them, with the codebook beside each.
#include "components/gamesession.h"
#include "core/sessionstore.h"
#include "data/detailsschema.h"
#include "kelvara_version.h"
#include "shell/apphost.h"
#include "shell/router.h"
#include "support/csvreader.h"
#include "support/playedrecord.h"
#include "support/player.h"
#include <QDateTime>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <iostream>

using namespace kelvara;

namespace {

QList<QStringList> readTable(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return test::readCsv(QString::fromUtf8(f.readAll()));
}

// The program's command line over a data folder; its exit code.
int runKelvara(const QStringList &args, QString *err)
{
    QProcess p;
    p.start(QStringLiteral(KELVARA_EXE), args);
    p.waitForFinished(60000);
    *err = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// A number cell, or none when the cell is empty or no number.
std::optional<double> number(const QString &cell)
{
    bool ok = false;
    const double v = cell.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace

TEST(Exports, ARealPlaysSessionAndTrialsCarryEveryNewColumnWithTheCodebookBeside)
{
    QTemporaryDir dir;
    const QString data = dir.filePath("data");
    QJsonObject session;
    QList<rt::TrialRow> stored;
    ActiveProfile profile;
    {
        test::WarningLog log;
        AppHost host;
        QString e;
        // Real time, so that onsets are stamped from the window's presented
        // frames; opened from home, as a person does. Five trials of two
        // directions, answered by the keys F (left) and J (right).
        HostOptions o = test::gamePlayOptions(data, QStringLiteral("/"));
        o.virtualTime = false;
        ASSERT_TRUE(host.start(o, &e)) << e.toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window()));
        host.data().context().router->push(QStringLiteral("/games/choice-rt?wu=1&trials=5&mode=2dir"));
        GameSession *game = nullptr;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (game = GameSession::find(host.window()->contentItem())) != nullptr; }));
        int answered = 0;
        while (game->phase() == GameSession::Playing && answered < 10) {
            const int trial = game->property("trial").toInt();
            if (!QTest::qWaitFor(
                    [&] { return game->property("answerable").toBool() || game->phase() != GameSession::Playing; },
                    8000))
                break;
            if (game->phase() != GameSession::Playing)
                break;
            QTest::qWait(120);
            const bool left = game->property("direction").toString() == QLatin1String("left");
            QTest::keyClick(host.window(), left ? Qt::Key_F : Qt::Key_J);
            ++answered;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return game->property("trial").toInt() != trial || game->phase() != GameSession::Playing; },
                8000));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return game->phase() == GameSession::Result; }, 8000))
            << "the play did not reach its result";
        const QList<QJsonObject> saved = host.data().sessions()->getSessions();
        ASSERT_EQ(saved.size(), 1);
        session = saved[0];
        stored = rt::trialsFromJson(host.data().sessions()->trialsOf(session.value("id").toString()));
        profile = *host.data().context().profile;
        EXPECT_TRUE(host.warnings().isEmpty()) << host.warnings().join("\n").toStdString();
        EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join("\n").toStdString();
    }
    ASSERT_FALSE(stored.isEmpty());
    ASSERT_TRUE(profile.profileId && profile.person);

    QString err;
    const QString sessionsFile = dir.filePath("sessions.csv");
    const QString trialsFile = dir.filePath("trials.csv");
    ASSERT_EQ(runKelvara({"--data-dir", data, "--export-sessions", sessionsFile}, &err), 0) << err.toStdString();
    ASSERT_EQ(runKelvara({"--data-dir", data, "--export-trials", trialsFile}, &err), 0) << err.toStdString();

    // --- the sessions file ---
    const QList<QStringList> sessions = readTable(sessionsFile);
    ASSERT_EQ(sessions.size(), 2);
    const QStringList &head = sessions[0];
    const auto cell = [&](const char *column) { return sessions[1].value(head.indexOf(column)); };
    EXPECT_EQ(cell("id"), session.value("id").toString());
    EXPECT_EQ(cell("profile_id"), *profile.profileId);
    EXPECT_EQ(cell("person"), *profile.person);
    EXPECT_EQ(cell("difficulty"), session.value("difficulty").toString());
    EXPECT_EQ(cell("mode"), session.value("mode").toString());
    // The run's trial count is the one its mode names ("20t-2dir").
    const QRegularExpressionMatch m = QRegularExpression("^(\\d+)t-").match(cell("mode"));
    ASSERT_TRUE(m.hasMatch()) << cell("mode").toStdString();
    EXPECT_EQ(cell("run_trials"), m.captured(1));
    EXPECT_EQ(cell("run_trials").toInt(), int(stored.size()));
    EXPECT_EQ(cell("app_version"), QStringLiteral(KELVARA_VERSION));
    EXPECT_EQ(cell("onset_source"), "frame");
    const auto p50 = number(cell("onset_lateness_p50_ms"));
    const auto p99 = number(cell("onset_lateness_p99_ms"));
    const auto frame = number(cell("frame_interval_ms"));
    ASSERT_TRUE(p50 && p99 && frame) << cell("onset_lateness_p50_ms").toStdString() << " / "
                                     << cell("onset_lateness_p99_ms").toStdString() << " / "
                                     << cell("frame_interval_ms").toStdString();
    EXPECT_GE(*p50, 0);
    EXPECT_GE(*p99, *p50);
    EXPECT_GE(*frame, 0);
    std::cout << "[timing] onset lateness p50 " << *p50 << " ms, p99 " << *p99 << " ms; frame interval " << *frame
              << " ms\n";
    EXPECT_EQ(number(cell("onset_lateness_p50_ms")), session.value("onset_lateness_p50_ms").toDouble());
    // The new columns come after every column the file had before them.
    EXPECT_GT(head.indexOf("profile_id"), head.lastIndexOf(QRegularExpression("^details\\.")));

    // --- the trials file ---
    const QList<QStringList> trials = readTable(trialsFile);
    ASSERT_EQ(trials.size(), stored.size() + 1);
    const QStringList &th = trials[0];
    EXPECT_EQ(th, rt::trialsCsvColumns());
    const auto at = [&](int row, const char *column) { return trials[row].value(th.indexOf(column)); };
    const QDateTime saved = QDateTime::fromString(session.value("timestamp").toString(), Qt::ISODateWithMs);
    const QDateTime firstWall = QDateTime::fromString(at(1, "wall_time"), Qt::ISODateWithMs);
    ASSERT_TRUE(firstWall.isValid()) << at(1, "wall_time").toStdString();
    // Which keys answer which direction.
    const QHash<QString, QStringList> keysFor{
        {"left", {"key:F", "key:Left"}}, {"right", {"key:J", "key:Right"}}, {"up", {"key:Up"}}, {"down", {"key:Down"}}};
    int answered = 0;
    for (int r = 1; r < trials.size(); ++r) {
        SCOPED_TRACE("trial row " + std::to_string(r));
        for (const char *c : {"profile_id", "person", "difficulty", "mode", "app_version"})
            EXPECT_EQ(at(r, c), cell(c)) << c;
        EXPECT_EQ(at(r, "session_id"), cell("id"));
        // Each trial's own wall-clock onset: ISO 8601 with ms, apart from
        // the first by exactly its onset's distance on the games' clock, and
        // before the session was saved.
        const QString wall = at(r, "wall_time");
        EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$").match(wall).hasMatch())
            << wall.toStdString();
        const QDateTime t = QDateTime::fromString(wall, Qt::ISODateWithMs);
        EXPECT_EQ(firstWall.msecsTo(t), at(r, "onset_ms").toLongLong() - at(1, "onset_ms").toLongLong());
        EXPECT_LE(t, saved);
        EXPECT_NE(wall, session.value("timestamp").toString());
        // The key that gave the answer, consistent with the answer.
        const QString response = at(r, "response");
        const QString device = at(r, "response_device");
        if (at(r, "rt_ms").isEmpty()) {
            EXPECT_TRUE(device.isEmpty()) << "a missed trial names no device";
            continue;
        }
        ++answered;
        EXPECT_TRUE(keysFor.value(response).contains(device))
            << response.toStdString() << " by " << device.toStdString();
    }
    EXPECT_GT(answered, 0);

    // --- the codebook beside each, describing every column of the file ---
    for (const QString &file : {sessionsFile, trialsFile}) {
        const QString book = QString(file).replace(".csv", ".codebook.csv");
        const QList<QStringList> rows = readTable(book);
        ASSERT_FALSE(rows.isEmpty()) << book.toStdString() << " is missing";
        EXPECT_EQ(rows, test::readCsv(data::codebookCsv()));
        const bool isSessions = file == sessionsFile;
        const QStringList &header = isSessions ? head : th;
        for (const QString &column : header) {
            bool described = false;
            for (const QStringList &r : rows)
                described = described
                            || (r.value(0) == (isSessions ? "sessions" : "trials") && r.value(2) == column
                                && (r.value(1).isEmpty() || r.value(1) == session.value("game_type").toString()));
            EXPECT_TRUE(described) << column.toStdString() << " has no codebook row";
        }
    }
}
