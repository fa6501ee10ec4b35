// The codebook of the exports: one table of every column of the sessions
// and trials files and of every details key each game stores, the same
// table the details check reads, shipped in docs/ as it is generated.
#include "core/rtkit.h"
#include "core/sessionstore.h"
#include "core/statistics.h"
#include "data/detailsschema.h"
#include "support/csvreader.h"
#include <QFile>
#include <QJsonArray>
#include <QSet>
#include <gtest/gtest.h>

using namespace kelvara;

namespace {
QString readSource(const QString &relative)
{
    QFile f(QStringLiteral(KELVARA_SOURCE_DIR "/") + relative);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

TEST(Codebook, TheShippedCopiesInDocsAreTheTableAsItIsNow)
{
    // Regenerate with: kelvara --write-codebook docs
    EXPECT_EQ(readSource("docs/codebook.csv"), data::codebookCsv())
        << "docs/codebook.csv is out of date: run kelvara --write-codebook docs";
    EXPECT_EQ(readSource("docs/codebook.md"), data::codebookMarkdown())
        << "docs/codebook.md is out of date: run kelvara --write-codebook docs";
}

TEST(Codebook, DescribesEveryColumnOfBothFilesInTheirOrder)
{
    EXPECT_EQ(data::codebookColumns("trials"), rt::trialsCsvColumns());
    const stats::SessionsCsv sessions;
    EXPECT_EQ(data::codebookColumns("sessions"), sessions.fields + sessions.trailing);
    // The header the trials file writes is those columns.
    const QList<QStringList> header = test::readCsv(rt::trialsCsvHeader());
    ASSERT_EQ(header.size(), 1);
    EXPECT_EQ(header[0], rt::trialsCsvColumns());
}

TEST(Codebook, EveryEntryHasATypeAMeaningAndANameInEachLanguage)
{
    const QSet<QString> types{"number", "string", "boolean", "array"};
    QSet<QString> seen;
    for (const data::CodebookEntry &e : data::codebook()) {
        const std::string where = (e.file + "/" + e.gameType + "/" + e.column).toStdString();
        EXPECT_TRUE(types.contains(e.type)) << where << ": " << e.type.toStdString();
        EXPECT_FALSE(e.meaning.trimmed().isEmpty()) << where;
        EXPECT_TRUE(e.check.isEmpty() || e.check == "required" || e.check == "optional") << where;
        for (const QString &lang : data::codebookLanguages())
            EXPECT_FALSE(e.names.value(lang).trimmed().isEmpty())
                << where << " has no " << lang.toStdString() << " name";
        EXPECT_FALSE(seen.contains(QString::fromStdString(where))) << where << " twice";
        seen.insert(QString::fromStdString(where));
        if (!e.gameType.isEmpty())
            EXPECT_TRUE(e.column.startsWith("details.")) << where;
    }

    // The CSV form holds one row per entry under its header, read back as a
    // spreadsheet would.
    const QList<QStringList> rows = test::readCsv(data::codebookCsv());
    ASSERT_EQ(rows.size(), data::codebook().size() + 1);
    EXPECT_EQ(rows[0], (QStringList{"file", "game_type", "column", "type", "unit", "check", "meaning", "name_en",
                                    "name_ru", "name_es", "name_pt", "name_hi", "name_zh", "name_de"}));
    const data::CodebookEntry *rt = data::detailsEntry("flanker", "flanker_effect_ms");
    ASSERT_TRUE(rt);
    bool found = false;
    for (const QStringList &r : rows)
        if (r.value(1) == "flanker" && r.value(2) == "details.flanker_effect_ms") {
            found = true;
            EXPECT_EQ(r.value(3), "number");
            EXPECT_EQ(r.value(4), "ms");
            EXPECT_EQ(r.value(5), "required");
            EXPECT_EQ(r.value(7), rt->names.value("en"));
            EXPECT_EQ(r.value(13), rt->names.value("de"));
        }
    EXPECT_TRUE(found);
}

TEST(Codebook, TheDetailsCheckReadsTheSameTableAsBefore)
{
    // The checked keys of 44 game types, the same warnings for the same
    // records; keys the table lists but does not check never warn.
    QSet<QString> types;
    for (const data::CodebookEntry &e : data::codebook())
        if (!e.gameType.isEmpty() && data::detailsSchema(e.gameType))
            types.insert(e.gameType);
    EXPECT_EQ(types.size(), 44);

    struct Case {
        const char *name;
        QJsonObject record;
        QStringList warnings;
    };
    const auto rec = [](const char *type, const QJsonObject &details) {
        return QJsonObject{{"game_type", type}, {"details", details}};
    };
    const QList<Case> cases = {
        {"a missing key",
         rec("schulte_table", {{"hits", 1}, {"errors", 0}, {"mean_rt_per_cell", 1.5}}),
         {"saveSession[schulte_table]: missing details.total_cells (expected number)"}},
        {"a key of the wrong type, in table order",
         rec("phonemic_fluency", {{"word_count", "x"},
                                  {"repetitions", 0},
                                  {"wrong_letter", 0},
                                  {"too_short", 0},
                                  {"mean_inter_word_sec", 1},
                                  {"first_half_count", 1},
                                  {"second_half_count", 1},
                                  {"letter", 5}}),
         {"saveSession[phonemic_fluency]: details.word_count expected number, got string",
          "saveSession[phonemic_fluency]: details.letter expected string, got number"}},
        {"an optional key absent", rec("digit_span", {}), {}},
        {"an optional key mistyped",
         rec("digit_span", {{"maxSpan", "7"}}),
         {"saveSession[digit_span]: details.maxSpan expected optional_number, got string"}},
        {"no details at all",
         QJsonObject{{"game_type", "corsi"}},
         {"saveSession[corsi]: schema requires details but none provided"}},
        {"a listed but unchecked key mistyped", rec("spatial_span", {{"span", 4}, {"grid", "big"}}), {}},
        {"a game with keys but none checked", QJsonObject{{"game_type", "simon"}}, {}},
        {"a game the table has no row for", QJsonObject{{"game_type", "no_such_game"}}, {}},
        {"no game type", QJsonObject{{"details", QJsonObject{}}}, {"saveSession: missing game_type"}},
        {"several missing keys in table order",
         rec("stop_signal", {{"correct_stops", 1}}),
         {"saveSession[stop_signal]: missing details.hits (expected number)",
          "saveSession[stop_signal]: missing details.mean_rt (expected number)"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SessionStore::checkDetails(c.record), c.warnings) << c.name;
}
