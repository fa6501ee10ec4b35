// The statistics screen over stored sessions: the profile's scope against
// all games, types outside the catalogue, the figures of each card, a
// game's chart, the export, and the empty state.
#include "core/sessionstore.h"
#include "data/detailsschema.h"
#include "shell/apphost.h"
#include "shell/statsmodel.h"
#include "support/items.h"
#include "support/screentest.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace kelvara;
using kelvara::test::findVisible;

namespace {
// Builds a stored-session record in which only type, score, time and timestamp vary. Errors,
// difficulty and details are fixed, so differences between cards come from those four arguments
// alone.
QJsonObject play(const char *type, double score, double time, const char *when)
{
    return QJsonObject{{"game_type", type}, {"score", score}, {"time_seconds", time},
                       {"difficulty", "x"}, {"errors", 0},    {"details", QJsonObject{{"hits", 3}}},
                       {"timestamp", when}};
}

// Keeps the model's own card order, so comparing against a list checks the order as well as the
// membership.
QStringList cardIds(const StatsModel &m)
{
    QStringList ids;
    for (const QVariant &c : m.cards())
        ids << c.toMap().value("gameId").toString();
    return ids;
}
} // namespace

TEST(StatsModel, TheProfileScopeShowsOnlyItsGamesAndTypesOutsideTheCatalogueNever)
{
    QTemporaryDir dir;
    // Declared after the temporary directory, so it is destroyed before the folder it has open is
    // removed.
    DataHost data;
    QString e;
    ASSERT_TRUE(data.open(dir.path(), &e)) << e.toStdString();
    SessionStore &s = *data.sessions();
    // Stroop is not a game of the default profile; Schulte is, played with
    // no valid time.
    s.saveSession(play("stroop", 10, 31, "2026-11-01T10:00:00.000Z"));
    s.saveSession(play("stroop", 20, 29, "2026-11-02T10:00:00.000Z"));
    s.saveSession(play("stroop", 30, 65, "2026-11-03T10:00:00.000Z"));
    // Gets no card in either scope, yet still counts in the totals. Its 40 s lift the play time
    // from 125 s to 165 s, which is what turns "2m" into "3m".
    s.saveSession(play("inhibition_mixed", 50, 40, "2026-11-03T11:00:00.000Z"));
    s.saveSession(play("schulte_table", 0, 0, "2026-11-04T10:00:00.000Z"));

    StatsModel m;
    m.attach(&data.context());
    // Attaching reads nothing yet: the model stays in its loading state until reload(), which
    // finishes before it returns, so no event loop is needed here.
    EXPECT_TRUE(m.loading());
    m.reload();
    EXPECT_FALSE(m.loading());
    // Counts every stored session whatever the scope: three stroop, one inhibition_mixed and one
    // schulte_table, though only one card shows.
    EXPECT_EQ(m.totalPlayed(), 5);
    EXPECT_TRUE(m.anySessions());
    EXPECT_EQ(cardIds(m), QStringList{"schulte_table"});
    const QVariantMap schulte = m.cards()[0].toMap();
    // The two placeholders are different characters, a hyphen for the best time and a long dash
    // for the average.
    EXPECT_EQ(schulte.value("best").toString(), QStringLiteral("-"));
    EXPECT_EQ(schulte.value("average").toString(), QStringLiteral("—"));
    EXPECT_FALSE(schulte.value("trend").isValid()); // one score: no trend

    // The scope change rebuilds the cards at once, without another reload().
    m.setScopeAll(true);
    EXPECT_EQ(cardIds(m), QStringList({"schulte_table", "stroop"}));
    const QVariantMap stroop = m.cards()[1].toMap();
    EXPECT_EQ(stroop.value("total").toInt(), 3);
    // Best on the card is the shortest time, the 29 s of the second session, not the highest
    // score.
    EXPECT_EQ(stroop.value("best").toString(), QStringLiteral("29s"));
    // 31 + 29 + 65 = 125 s over three sessions is 41.67 s, shown cut down to whole seconds rather
    // than rounded up to 42.
    EXPECT_EQ(stroop.value("average").toString(), QStringLiteral("41s"));
    // The trend works on scores, not times: of 10, 20 and 30 the best is 30 and the mean 20.
    const QVariantMap trend = stroop.value("trend").toMap();
    EXPECT_TRUE(trend.value("scored").toBool());
    EXPECT_EQ(trend.value("best").toString(), QStringLiteral("30"));
    EXPECT_EQ(trend.value("mean").toInt(), 20);
    // 31 + 29 + 65 + 40 s of play.
    EXPECT_EQ(m.playTime(), QStringLiteral("3m"));

    // The chart: the score of each dated session.
    const QVariantMap chart = m.detail("stroop");
    EXPECT_EQ(chart.value("measure").toString(), QStringLiteral("score"));
    const QVariantList points = chart.value("points").toList();
    ASSERT_EQ(points.size(), 3);
    // Points run from oldest to newest, so the last one holds the score of 3 November.
    EXPECT_EQ(points[2].toMap().value("v").toDouble(), 30);
    EXPECT_LT(points[0].toMap().value("t").toDouble(), points[1].toMap().value("t").toDouble());
    EXPECT_TRUE(m.detail("no_such_game").value("points").toList().isEmpty());

    // Every session to a file: CSV by its name, JSON otherwise.
    QTemporaryDir out;
    // A file URL is accepted here, and a plain path in the JSON export below.
    const QVariantMap csv = m.exportSessions(QUrl::fromLocalFile(out.filePath("all.csv")).toString());
    EXPECT_TRUE(csv.value("ok").toBool());
    EXPECT_EQ(csv.value("count").toInt(), 5);
    QFile f(out.filePath("all.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // One header line and five sessions, each ended by CRLF, make six.
    EXPECT_EQ(f.readAll().count("\r\n"), 6);
    EXPECT_TRUE(m.exportSessions(out.filePath("all.json")).value("ok").toBool());
    QFile j(out.filePath("all.json"));
    ASSERT_TRUE(j.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(j.readAll()).array().size(), 5);
    // A missing folder is reported as a failure, not created.
    EXPECT_FALSE(m.exportSessions(out.filePath("missing/folder/all.csv")).value("ok").toBool());
    // The codebook goes beside every export, and an export whose codebook
    // cannot be written says so by the codebook's name.
    EXPECT_EQ(csv.value("codebook").toString(), QStringLiteral("all.codebook.csv"));
    QFile book(out.filePath("all.codebook.csv"));
    ASSERT_TRUE(book.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(book.readAll()), data::codebookCsv());
    // A directory already holding the codebook's name makes that file impossible to write, while
    // blocked.json itself can still be written.
    ASSERT_TRUE(QDir(out.path()).mkdir("blocked.codebook.csv"));
    const QVariantMap blocked = m.exportSessions(out.filePath("blocked.json"));
    EXPECT_FALSE(blocked.value("ok").toBool());
    EXPECT_TRUE(blocked.value("error").toString().contains("blocked.codebook.csv"))
        << blocked.value("error").toString().toStdString();

    // Every kept trial of every session to one CSV.
    const QString first = s.getSessions().value(0).value("id").toString();
    QJsonArray rows;
    for (int t = 1; t <= 3; ++t)
        rows.append(QJsonObject{{"trial", t}, {"condition", "congruent"}, {"correct", true}, {"rt_ms", 400 + t}});
    ASSERT_TRUE(s.saveTrials(first, rows));
    const QVariantMap trials = m.exportTrials(out.filePath("trials.csv"));
    EXPECT_TRUE(trials.value("ok").toBool());
    EXPECT_EQ(trials.value("count").toInt(), 3);
    // Only sessions that have trials are counted, one of the five stored.
    EXPECT_EQ(trials.value("sessions").toInt(), 1);
    QFile t(out.filePath("trials.csv"));
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    // Each trial row carries its session's id once, so three rows give three matches.
    EXPECT_EQ(t.readAll().count(first.toUtf8()), 3);
    EXPECT_EQ(trials.value("codebook").toString(), QStringLiteral("trials.codebook.csv"));
    EXPECT_TRUE(QFile::exists(out.filePath("trials.codebook.csv")));
}

namespace {
class StatisticsScreen : public kelvara::test::ScreenTest {};
} // namespace

TEST_F(StatisticsScreen, WithNoSessionsTheSummaryReadsZeroAndTheEmptyStateShows)
{
    open("/statistics");
    ASSERT_TRUE(waitItem("statsEmpty"));
    // The text is compared exactly, including the three spaces on each side of the dot.
    EXPECT_EQ(item("statsPlayed")->property("text").toString(), QStringLiteral("0 games played   ·   0m in game"));
}
