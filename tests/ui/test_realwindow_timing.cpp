// End-to-end timing in a real window: a probe watching the X screen sees
// each choice reaction time stimulus appear, presses the key a known delay
// later through XTest, and the stored reaction times must be those delays.
// The game is opened both ways a person reaches it: as the first screen of
// a start (a programme, a shortcut or the command line opens it so) and
// from home. A systematic fault (an onset taken when the game decides to
// show the stimulus instead of at its frame, an answer timed when its
// handler runs instead of from its event) moves the median error; single
// late trials of a loaded machine are reported, not failed.
//
// KELVARA_TIMING_TRIALS sets the number of trials compared (5 to 98) and
// KELVARA_TIMING_LOG names a file that gets each one's error: bench/timing.sh
// runs hundreds, quiet and busy, and prints the table.
#include "components/gamesession.h"
#include "core/sessionstore.h"
#include "shell/apphost.h"
#include "shell/router.h"
#include "support/items.h"
#include "support/playedrecord.h"
#include "support/player.h"
#include "support/seed.h"
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>

using namespace kelvara;
using namespace kelvara::test;

namespace {

struct Opening {
    const char *name;
    bool firstScreen;
};

class RealTiming : public ::testing::TestWithParam<Opening> {};

struct Press {
    double truthMs; // from the stimulus first seen to the key's press
    bool fresh;     // the probe saw the band empty before this stimulus
};

QList<Press> parsePresses(const QString &out)
{
    static const QRegularExpression line(
        QStringLiteral(R"(^press \d+ detect_ns (\d+) press_ns (\d+) key \w+ fresh (\d)$)"),
        QRegularExpression::MultilineOption);
    QList<Press> presses;
    for (auto it = line.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        presses.append({double(m.captured(2).toLongLong() - m.captured(1).toLongLong()) / 1e6,
                        m.captured(3) == QLatin1String("1")});
    }
    return presses;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

int trialCount()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("KELVARA_TIMING_TRIALS", &ok);
    // One more than the trials compared: the first stimulus may be on
    // screen before the probe first looks.
    return ok && n >= 5 && n <= 98 ? n + 1 : 41;
}

std::string openingName(const ::testing::TestParamInfo<Opening> &info) { return info.param.name; }

} // namespace

TEST_P(RealTiming, StoredReactionTimesAreThePressesOwnWithinTwoMilliseconds)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "needs a real window (run under xvfb-run)";
    const Opening opening = GetParam();
    const int trials = trialCount();
    const QString route = QStringLiteral("/games/choice-rt?wu=1&mode=2dir&trials=%1").arg(trials);
    WarningLog log;
    QTemporaryDir dir;
    ASSERT_TRUE(markOnboarded(dir.path()));
    HostOptions options = gamePlayOptions(dir.path(), opening.firstScreen ? route : QStringLiteral("/"));
    options.virtualTime = false; // the real clock, as a person plays
    AppHost host;
    QString e;
    ASSERT_TRUE(host.start(options, &e)) << e.toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window()));
    host.window()->requestActivate();
    XTestHands::hover(host.window());
    if (!opening.firstScreen) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return findVisible(host.window()->contentItem(), "homeScreen"); }));
        host.router()->push(route);
    }
    GameSession *session = nullptr;
    QQuickItem *box = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        session = GameSession::find(host.window()->contentItem());
        box = findVisible(host.window()->contentItem(), "choiceRtStimulus");
        return session && box && session->phase() == GameSession::Playing;
    }));
    // A band across the upper half of the stimulus box: an arrow's head
    // crosses it on the side it points to, its shaft does not. Looked for
    // once the screen has slid into its place.
    QPointF at(-1, -1);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QPointF now = box->mapToGlobal(QPointF(20, box->height() / 2 - 28));
        const bool settled = now == at;
        at = now;
        QTest::qWait(150);
        return settled;
    }));
    ASSERT_TRUE(QRectF(host.window()->geometry()).contains(at));
    const QStringList gradient = session->gradient();
    QProcess probe;
    probe.start(
        QStringLiteral(KELVARA_RTPROBE),
        {QStringLiteral("--region"),
         QStringLiteral("%1,%2,%3,%4").arg(qRound(at.x())).arg(qRound(at.y())).arg(qRound(box->width() - 40)).arg(6),
         QStringLiteral("--colour"), gradient.value(1).mid(1), QStringLiteral("--trials"), QString::number(trials),
         QStringLiteral("--delay"), QStringLiteral("200,450"), QStringLiteral("--keys"), QStringLiteral("f,j"),
         QStringLiteral("--timeout"), QString::number(trials * 4)});
    ASSERT_TRUE(probe.waitForStarted());
    // The program runs its own loop meanwhile: the probe is a person.
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe.state() == QProcess::NotRunning; }, trials * 4000 + 5000));
    const QString out = QString::fromUtf8(probe.readAllStandardOutput());
    ASSERT_EQ(probe.exitCode(), 0) << "the probe did not press every trial:\n"
                                   << out.toStdString()
                                   << QString::fromUtf8(probe.readAllStandardError()).toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return findVisible(host.window()->contentItem(), "resultCard"); }, 5000));

    const QList<QJsonObject> saved = host.data().sessions()->getSessions();
    ASSERT_EQ(saved.size(), 1);
    const QList<rt::TrialRow> rows =
        rt::trialsFromJson(host.data().sessions()->trialsOf(saved[0].value("id").toString()));
    const QList<Press> presses = parsePresses(out);
    ASSERT_EQ(rows.size(), presses.size()) << "a press did not reach its trial";
    QList<double> errors;
    int right = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        ASSERT_TRUE(rows[i].rtMs.has_value()) << "trial " << i + 1 << " stored no time";
        right += rows[i].correct;
        if (presses[i].fresh)
            errors.append(*rows[i].rtMs - presses[i].truthMs);
    }
    ASSERT_GE(errors.size(), trials - 1);
    double mean = 0;
    for (double x : errors)
        mean += x;
    mean /= double(errors.size());
    double var = 0, worst = 0;
    for (double x : errors) {
        var += (x - mean) * (x - mean);
        worst = std::max(worst, std::abs(x));
    }
    const double sd = std::sqrt(var / double(errors.size()));
    const double med = median(errors);
    // Every trial's error for bench/timing.sh, which pools its runs.
    if (const QString path = qEnvironmentVariable("KELVARA_TIMING_LOG"); !path.isEmpty()) {
        QFile file(path);
        if (file.open(QIODevice::Append | QIODevice::Text))
            for (double x : errors)
                file.write(QStringLiteral("%1 %2\n").arg(QLatin1String(opening.name)).arg(x, 0, 'f', 4).toUtf8());
    }
    // The figures a reader of the log compares across openings and loads.
    std::cout << "timing " << opening.name << ": n " << errors.size() << ", stored - true RT: median " << med
              << " ms, mean " << mean << " ms, SD " << sd << " ms, largest " << worst << " ms; " << right
              << " right answers" << std::endl;
    EXPECT_LE(std::abs(med), 2.0) << "stored reaction times are off by a constant";
    EXPECT_GE(right, rows.size() * 9 / 10) << "the probe read the arrows wrong: its band is not on them";
    EXPECT_TRUE(host.warnings().isEmpty()) << host.warnings().join("\n").toStdString();
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothOpenings, RealTiming,
                         ::testing::Values(Opening{"by_route", true}, Opening{"from_home", false}), openingName);
