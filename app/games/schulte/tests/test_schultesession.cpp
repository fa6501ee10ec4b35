// The Schulte table's session on the game harness: option rows with the
// level lock and its hint, a whole play saved once, and a preset opening.
#include "../schultesession.h"
#include "support/gameharness.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

namespace {

// Writes an option row as short strings: the label, then + for enabled or - for disabled, L when
// locked and * when selected. "7x7-L" is thus a size closed by the level lock, while "7x7-" is one
// ruled out for another reason.
QStringList states(const OptionModel &m)
{
    QStringList out;
    for (const Option &o : m.options())
        out << o.label + (o.enabled ? "+" : "-") + (o.locked ? "L" : "") + (o.selected ? "*" : "");
    return out;
}

// A next level that asks for two qualifying plays in a row, with `done` of them already made.
NextLockedLevel level7x7(int done)
{
    NextLockedLevel next;
    next.key = "7x7";
    next.labelKey = "levelLabel_schulte_table_7x7";
    next.hintKey = "levelHint_schulte_table_7x7";
    next.consecutive = 2;
    next.consecutiveDone = done;
    return next;
}

} // namespace

// With no unlocked set given to the harness, every size stays open and no hint appears. The script
// row is hidden because the default type is numbers.
TEST(SchulteSession, NothingIsLockedUntilTheUnlockedSetIsLoaded)
{
    GameHarness h;
    auto g = h.open<SchulteSession>();
    EXPECT_EQ(g->gameId(), QStringLiteral("schulte_table"));
    EXPECT_EQ(g->phase(), GameSession::Intro);
    EXPECT_EQ(states(*g->sizeOptions()), QStringList({"5x5+*", "6x6+", "7x7+", "8x8+", "9x9+", "10x10+"}));
    EXPECT_TRUE(g->nextLevelHint().isEmpty());
    EXPECT_EQ(g->settings().script, QStringLiteral("latin"));
    EXPECT_FALSE(g->scriptOptions()->shown());
}

// Progress joins the hint once one of the two plays is done; at 0 of 2 the hint ends with the
// condition. The language also selects the starting script.
TEST(SchulteSession, LockedSizesAndTheHintInEachLanguage)
{
    struct Case {
        const char *language;
        int done;
        QString hint;
        QString script;
    };
    const QList<Case> cases = {
        {"en", 1, "🔒 Next 7×7: Complete Schulte 6×6 in ≤45 s twice in a row · progress 1/2", "latin"},
        {"ru", 1, "🔒 Следующий 7×7: Пройди Шульте 6×6 за ≤45 сек два раза подряд · прогресс 1/2", "cyrillic"},
        {"en", 0, "🔒 Next 7×7: Complete Schulte 6×6 in ≤45 s twice in a row", "latin"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        GameHarness h(c.language);
        // The levels are filled in before the session opens, so its first option rows and hint
        // already reflect them.
        h.levels.unlocked = {"5x5", "6x6"};
        h.levels.next = level7x7(c.done);
        auto g = h.open<SchulteSession>();
        EXPECT_EQ(states(*g->sizeOptions()), QStringList({"5x5+*", "6x6+", "7x7-L", "8x8-L", "9x9-L", "10x10-L"}));
        EXPECT_EQ(g->settings().script, c.script);
        EXPECT_EQ(g->nextLevelHint(), c.hint);
    }
}

// The language changes while the session is open, so the hint must be rebuilt from its keys. The
// test checks that the lock and size remain and the English word is gone, without fixing the
// Chinese wording.
TEST(SchulteSession, TheHintFollowsAChangeOfLanguage)
{
    GameHarness h("en");
    h.levels.unlocked = {"5x5", "6x6"};
    h.levels.next = level7x7(0);
    auto g = h.open<SchulteSession>();
    h.language.setCode("zh");
    EXPECT_TRUE(g->nextLevelHint().startsWith("🔒 ")) << g->nextLevelHint().toStdString();
    EXPECT_TRUE(g->nextLevelHint().contains("7×7"));
    EXPECT_FALSE(g->nextLevelHint().contains("Next"));
}

TEST(SchulteSession, TypeAndScriptChangesMoveTheSize)
{
    GameHarness h;
    auto g = h.open<SchulteSession>();
    g->sizeOptions()->choose("8");
    EXPECT_EQ(g->settings().size, 8);
    g->typeOptions()->choose("letters");
    // 8x8 would need 64 letters and Latin has 26, so the size falls to 5, the one size that fits.
    EXPECT_EQ(g->settings().size, 5);
    EXPECT_TRUE(g->scriptOptions()->shown());
    // The other sizes are disabled but carry no L: the alphabet is too short for them, and no
    // level would open them.
    EXPECT_EQ(states(*g->sizeOptions()), QStringList({"5x5+*", "6x6-", "7x7-", "8x8-", "9x9-", "10x10-"}));
    // A disabled choice cannot be pressed.
    g->sizeOptions()->choose("7");
    EXPECT_EQ(g->settings().size, 5);
    g->typeOptions()->choose("mixed");
    // Mixed grids play forward whatever the direction setting says, so that row is hidden.
    EXPECT_FALSE(g->directionOptions()->shown());
    g->scriptOptions()->choose("greek");
    g->typeOptions()->choose("letters");
    EXPECT_EQ(g->settings().script, QStringLiteral("greek"));
    // The script survives the switch to letters and the size gives way instead. 4 is not in the
    // size row, which is why every option there is disabled.
    EXPECT_EQ(g->settings().size, 4);
    for (const Option &o : g->sizeOptions()->options())
        EXPECT_FALSE(o.enabled);
    // The direction labels are made from the first and last letters of the chosen script.
    EXPECT_EQ(g->directionOptions()->options().first().label, QStringLiteral("Α → Ω"));
}

// Choosing colour changes two rows of the mode list, the one losing the selection and the one
// gaining it. A reset of the size list would mean rows were rebuilt without need.
TEST(SchulteSession, AChoiceRedrawsOnlyTheRowsThatChanged)
{
    GameHarness h;
    auto g = h.open<SchulteSession>();
    QList<int> changed;
    QObject::connect(g->modeOptions(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex &a, const QModelIndex &) { changed << a.row(); });
    int resets = 0;
    QObject::connect(g->sizeOptions(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    g->modeOptions()->choose("color");
    EXPECT_EQ(changed, QList<int>({0, 1}));
    EXPECT_EQ(resets, 0);
}

TEST(SchulteSession, AWholePlayIsSavedOnceWithItsFiguresAndCredit)
{
    GameHarness h;
    auto g = h.open<SchulteSession>();
    g->openConfig();
    g->start();
    ASSERT_EQ(g->phase(), GameSession::Playing);
    QList<int> doneRows;
    // Stores how many rows each change notice covers, so a redraw of the whole 5x5 board would
    // show up as 25 instead of 1.
    QObject::connect(g->board(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex &a, const QModelIndex &b) { doneRows << b.row() - a.row() + 1; });
    // Two wrong taps, then the 25 numbers at a second each.
    int wrong = 0;
    // Taps the first two cells that don't hold the target. The virtual clock stands still
    // meanwhile, so the misses add errors but no time.
    for (int i = 0; i < 25 && wrong < 2; ++i)
        if (g->engine().cells()[i].symbol != g->target()) {
            g->tap(i);
            ++wrong;
        }
    EXPECT_EQ(g->errors(), 2);
    // Each demo step finds one cell after a second's wait, so 25 steps give the 25.0 s expected
    // below. The two misses sent no board change, as the list holds exactly 25 entries.
    while (g->phase() == GameSession::Playing) {
        h.time.advance(1000);
        ASSERT_TRUE(g->demoStep());
    }
    // One row redrawn per hit, never the whole board.
    EXPECT_EQ(doneRows, QList<int>(25, 1));
    EXPECT_EQ(g->phase(), GameSession::Result);
    const auto saved = h.saved();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].value("game_type").toString(), QStringLiteral("schulte_table"));
    EXPECT_DOUBLE_EQ(saved[0].value("time_seconds").toDouble(), 25.0);
    // 25 cells less 2 errors.
    EXPECT_EQ(saved[0].value("score").toInt(), 23);
    EXPECT_TRUE(SessionStore::checkDetails(saved[0]).isEmpty());
    QStringList figures;
    // Joins label, value and unit keys into one string per figure; a figure without a unit simply
    // ends after its value.
    for (const QVariant &f : g->resultFigures())
        figures << f.toMap().value("labelKey").toString() + "=" + f.toMap().value("value").toString()
                       + f.toMap().value("unitKey").toString();
    EXPECT_EQ(figures, QStringList({"yourTime=25.0seconds", "yourScore=23", "errors=2"}));
    // round(23 / 20) - 2 = -1 on a balance of 0: nothing is credited.
    EXPECT_EQ(g->tokensCredited(), 0);
    // A second finish of the same play saves nothing more.
    g->playAgain();
    // Playing again returns to the configuration instead of starting a grid, so the record count
    // must still be 1 here.
    EXPECT_EQ(g->phase(), GameSession::Config);
    EXPECT_EQ(h.saved().size(), 1);
    // A clean play earns round(25 / 20) - 0 = 1, and the card shows it.
    g->start();
    EXPECT_TRUE(g->playToEnd());
    EXPECT_EQ(g->tokensCredited(), 1);
    // The credit must reach the profile's balance as well as the result card, and the second play
    // adds its own record.
    EXPECT_EQ(h.tokens->getTokens("free"), 1);
    EXPECT_EQ(h.saved().size(), 2);
}

// Opens straight into play from route parameters, then leaves midway: no record may be saved and
// no timer may stay behind.
TEST(SchulteSession, PresetOpeningStartsAtOnceAndLeavingStoresNothing)
{
    GameHarness h;
    h.levels.unlocked = {"5x5"};
    auto g = h.open<SchulteSession>({{"wu", "1"}, {"size", "6"}, {"mode", "6x6"}});
    EXPECT_EQ(g->phase(), GameSession::Playing);
    EXPECT_EQ(g->gridSize(), 6); // a preset opening ignores the level lock
    EXPECT_EQ(g->board()->rowCount(), 36);
    // Lets the elapsed clock run for a while, so that leaving has a live timer to cancel.
    h.time.advance(3000);
    g->leave();
    EXPECT_EQ(h.time.pending(), 0); // the elapsed clock is cancelled
    EXPECT_TRUE(h.saved().isEmpty());
    // Unreadable sizes and sizes the game does not offer fall back to 5;
    // the offered ones are played.
    const struct {
        // 4 and 11 lie just outside the offered 5 to 10. Hexadecimal and exponent forms are not
        // read as numbers, while a leading space is accepted.
        const char *size;
        int grid;
    } sizes[] = {{"abc", 5}, {"0", 5},   {"-1", 5}, {"1", 5},           {"4", 5},   {"11", 5}, {"0x10", 5},
                 {"1e3", 5}, {"NaN", 5}, {"", 5},   {"99999999999", 5}, {"10", 10}, {" 7", 7}};
    for (const auto &c : sizes)
        EXPECT_EQ(h.open<SchulteSession>({{"wu", "1"}, {"size", c.size}})->gridSize(), c.grid) << c.size;
}
