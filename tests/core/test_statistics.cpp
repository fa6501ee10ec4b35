// The figures of the statistics screen and the export of the sessions.
#include "core/statistics.h"
#include "support/csvreader.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace kelvara;

TEST(Statistics, TimesOfAGameAndThePlayTimeReadAsShown)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::optional<double> seconds;
        const char *shown;
    } figures[] = {
        {std::nullopt, "—"}, {nan, "—"},    {-1, "—"},     {0, "—"},     {86401, "—"},   {0.4, "0.4s"},
        {0.96, "1.0s"},      {42.7, "42s"}, {59.9, "59s"}, {65, "1:05"}, {600, "10:00"}, {86400, "1440:00"},
    };
    for (const auto &f : figures) {
        SCOPED_TRACE(f.shown);
        EXPECT_EQ(stats::figureTime(f.seconds, "s"), QString::fromUtf8(f.shown));
    }
    const struct {
        QList<double> totals;
        const char *shown;
    } totals[] = {
        {{5400}, "1.5h"},
        {{1790}, "30m"},
        {{}, "0m"},
        // A total that is not finite, not above 0 or beyond a year is left out.
        {{1790, nan, -50, 0, 31536001, std::numeric_limits<double>::infinity()}, "30m"},
        {{3000, 600}, "1.0h"},
    };
    for (const auto &t : totals) {
        SCOPED_TRACE(t.shown);
        EXPECT_EQ(stats::playTimeText(stats::totalPlayTime(t.totals), "h", "m"), QString(t.shown));
    }
}

TEST(Statistics, TheTrendScalesTheLastTwelveScores)
{
    EXPECT_FALSE(stats::trend({}));
    EXPECT_FALSE(stats::trend({42}));

    const auto rising = stats::trend({10, 20, 30});
    ASSERT_TRUE(rising);
    EXPECT_TRUE(rising->scored);
    EXPECT_EQ(rising->best, 30);
    EXPECT_EQ(rising->mean, 20);
    ASSERT_EQ(rising->bars.size(), 3);
    EXPECT_EQ(rising->bars[0].height, 5);
    EXPECT_EQ(rising->bars[1].height, 15);
    EXPECT_EQ(rising->bars[2].height, 24);
    EXPECT_DOUBLE_EQ(rising->bars[0].opacity, 0.35);
    EXPECT_DOUBLE_EQ(rising->bars[1].opacity, 0.675);
    EXPECT_DOUBLE_EQ(rising->bars[2].opacity, 1.0);

    const auto flat = stats::trend({0, 0});
    ASSERT_TRUE(flat);
    EXPECT_FALSE(flat->scored);
    EXPECT_EQ(flat->bars[0].height, 5);
    EXPECT_EQ(flat->bars[1].height, 5);

    // Fourteen scores: the label covers all, the bars the last twelve.
    QList<double> many = {1000, 0};
    for (int i = 1; i <= 12; ++i)
        many << i;
    const auto t = stats::trend(many);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->best, 1000);
    EXPECT_EQ(t->mean, std::llround((1000 + 78) / 14.0));
    ASSERT_EQ(t->bars.size(), 12);
    EXPECT_EQ(t->bars.first().height, 5);
    EXPECT_EQ(t->bars.last().height, 24);
}

TEST(Statistics, CsvExportKeepsEveryFieldAndDetailInItsColumn)
{
    const QList<QJsonObject> sessions = {
        QJsonObject{{"id", "a"},
                    {"game_type", "schulte_table"},
                    {"score", 0},
                    {"time_seconds", 23.4},
                    {"difficulty", "5x5"},
                    {"errors", 2},
                    {"timestamp", "2026-12-01T10:00:00.000Z"},
                    {"details", QJsonObject{{"hits", 25}, {"note", "a, \"b\"\nc"}}}},
        QJsonObject{{"id", "b"},
                    {"game_type", "stroop"},
                    {"score", 71},
                    {"tag", "warmup"},
                    {"profile_id", "students"},
                    {"person", "=Ann"},
                    {"run_trials", 20},
                    {"onset_lateness_p99_ms", 16.5},
                    {"onset_source", "frame"},
                    {"details", QJsonObject{{"congruent_rt", 512.25}, {"list", QJsonArray{1, 2}}}}},
    };
    const QList<QStringList> rows = test::readCsv(QString::fromUtf8(stats::sessionsCsv(sessions)));
    ASSERT_EQ(rows.size(), 3);
    const QStringList header = rows[0];
    EXPECT_EQ(header, QStringList({"id",
                                   "game_type",
                                   "score",
                                   "time_seconds",
                                   "difficulty",
                                   "mode",
                                   "errors",
                                   "timestamp",
                                   "tag",
                                   "details.hits",
                                   "details.note",
                                   "details.congruent_rt",
                                   "details.list",
                                   "profile_id",
                                   "person",
                                   "run_trials",
                                   "app_version",
                                   "onset_lateness_p50_ms",
                                   "onset_lateness_p99_ms",
                                   "frame_interval_ms",
                                   "onset_source"}));
    for (int r = 1; r < rows.size(); ++r)
        ASSERT_EQ(rows[r].size(), header.size()) << "row " << r;
    auto cell = [&](int row, const QString &column) { return rows[row][header.indexOf(column)]; };
    EXPECT_EQ(cell(1, "time_seconds"), "23.4");
    EXPECT_EQ(cell(1, "errors"), "2");
    EXPECT_EQ(cell(1, "details.note"), "a, \"b\"\nc");
    EXPECT_EQ(cell(1, "details.hits"), "25");
    EXPECT_EQ(cell(1, "mode"), "");
    EXPECT_EQ(cell(1, "tag"), "");
    EXPECT_EQ(cell(2, "tag"), "warmup");
    EXPECT_EQ(cell(2, "details.congruent_rt"), "512.25");
    EXPECT_EQ(cell(2, "details.list"), "[1,2]");
    EXPECT_EQ(cell(2, "details.hits"), "");
    // The fields added later stay at the end whatever order they come in;
    // a session without them has empty cells.
    EXPECT_EQ(cell(2, "profile_id"), "students");
    EXPECT_EQ(cell(2, "person"), "'=Ann");
    EXPECT_EQ(cell(2, "run_trials"), "20");
    EXPECT_EQ(cell(2, "onset_lateness_p99_ms"), "16.5");
    EXPECT_EQ(cell(2, "onset_source"), "frame");
    EXPECT_EQ(cell(2, "app_version"), "");
    EXPECT_EQ(cell(1, "profile_id"), "");

    // The JSON form holds the records exactly.
    const QJsonArray json = QJsonDocument::fromJson(stats::sessionsJson(sessions)).array();
    ASSERT_EQ(json.size(), 2);
    EXPECT_EQ(json[0].toObject(), sessions[0]);
}
