// The Schulte table driven with virtual time and a scripted random source.
#include "../schulteengine.h"
#include "core/sessionstore.h"
#include "support/tempstore.h"
#include "support/virtualtime.h"
#include <QJsonObject>

using namespace kelvara;
using namespace kelvara::schulte;
using namespace kelvara::test;

namespace {
// Returns the position to pass to tap() for a symbol, or -1 when the grid doesn't hold it. The
// first match is enough, since a grid shows a symbol once.
int cellOf(const Engine &e, const QString &symbol)
{
    for (int i = 0; i < e.cells().size(); ++i)
        if (e.cells()[i].symbol == symbol)
            return i;
    return -1;
}
// Finds a cell whose tap counts as a miss. Found cells are skipped because the engine ignores taps
// on them, so they would add no error. Once the last target is the one cell left, there is nothing
// wrong to tap and the result is -1.
int wrongCell(const Engine &e)
{
    for (int i = 0; i < e.cells().size(); ++i)
        if (!e.cells()[i].found && e.cells()[i].symbol != e.currentTarget())
            return i;
    return -1;
}
} // namespace

TEST(Schulte, A5x5PlayIn23Point4SecondsWithTwoErrorsGivesItsRecord)
{
    VirtualTime time;
    ScriptedRandom random({}, 0.37);
    Engine e(time, random);
    e.start(Settings{});
    time.advance(1000);
    // A miss marks nothing as found and leaves the target at 1, so both calls pick the same cell
    // and the repeated miss still counts twice.
    e.tap(wrongCell(e));
    e.tap(wrongCell(e));
    Engine::Tap last = Engine::Tap::Ignored;
    for (int k = 1; k <= 25; ++k) {
        // The rest of the time passes just before the last tap, so the record has to include the
        // wait for the final cell.
        if (k == 25)
            time.advance(22400);
        last = e.tap(cellOf(e, QString::number(k)));
    }
    EXPECT_EQ(last, Engine::Tap::Finished);
    const QJsonObject r = e.record().toJson("schulte_table");
    // The score is 25 cells less 2 errors, not the time rounded down, though both give 23 here.
    // The "hits" detail below is the same net figure.
    EXPECT_EQ(r.value("score").toInt(), 23);
    EXPECT_DOUBLE_EQ(r.value("time_seconds").toDouble(), 23.4);
    EXPECT_EQ(r.value("difficulty").toString(), QStringLiteral("5x5"));
    EXPECT_EQ(r.value("mode").toString(), QStringLiteral("numbers_forward_bw"));
    EXPECT_EQ(r.value("errors").toInt(), 2);
    const QJsonObject d = r.value("details").toObject();
    EXPECT_EQ(d.value("hits").toInt(), 23);
    EXPECT_EQ(d.value("errors").toInt(), 2);
    EXPECT_EQ(d.value("total_cells").toInt(), 25);
    // The mean spreads the whole time over the cells: 23.4 / 25 = 0.936 s.
    EXPECT_NEAR(d.value("mean_rt_per_cell").toDouble(), 0.936, 1e-12);
    // A grid of numbers has no script to report, so the key is left out rather than stored empty.
    EXPECT_FALSE(d.contains("script"));
    // The record passes the details check without a warning.
    EXPECT_TRUE(SessionStore::checkDetails(r).isEmpty());
    // Time stops at the last tap.
    time.advance(5000);
    EXPECT_DOUBLE_EQ(e.elapsedSeconds(), 23.4);
}

// Restarts one engine with three settings, so each start() must also replace the targets of the
// grid before it.
TEST(Schulte, TargetOrdersOfMixedAndBackwardGrids)
{
    VirtualTime time;
    ScriptedRandom random({}, 0.5);
    Engine e(time, random);
    e.start(Settings{Type::Mixed, "latin", Direction::Backward, 5, false});
    QStringList expected;
    const QString letters = "ABCDEFGHIJKL";
    // 25 cells split into 13 numbers and 12 letters, taken in turn: 1, A, 2, B … 12, L, 13. The
    // odd cell goes to a number, hence no letter after 13.
    for (int i = 0; i < 13; ++i) {
        expected << QString::number(i + 1);
        if (i < 12)
            expected << letters.mid(i, 1);
    }
    EXPECT_EQ(e.targets(), expected); // mixed always plays forward
    EXPECT_EQ(e.record().mode, QStringLiteral("mixed_forward_bw"));
    EXPECT_EQ(e.record().details.value("script").toString(), QStringLiteral("latin"));

    e.start(Settings{Type::Letters, "latin", Direction::Backward, 5, true});
    // A 5x5 grid takes the first 25 of the 26 Latin letters and then reverses them, so backward
    // play opens with Y and Z is not used.
    EXPECT_EQ(e.targets().first(), QStringLiteral("Y"));
    EXPECT_EQ(e.targets().last(), QStringLiteral("A"));
    EXPECT_EQ(e.currentTarget(), QStringLiteral("Y"));
    // Sorting removes the play order and shows that A to Y each occur exactly once.
    QStringList sorted = e.targets();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted.join(""), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
    EXPECT_EQ(e.record().mode, QStringLiteral("letters_backward_color"));

    e.start(Settings{Type::Letters, "hanzi", Direction::Forward, 6, false});
    // 36 cells fit within the 48 hanzi, so no character has to repeat.
    EXPECT_EQ(e.targets().size(), 36);
    EXPECT_EQ(e.targets().first(), QStringLiteral("一"));
}

// Fixed random values pin down both the shuffle and the number of draws; a change in the order of
// drawing would alter the grids expected here.
TEST(Schulte, ShuffleAndColoursComeFromTheRandomSource)
{
    VirtualTime time;
    // U = 0 everywhere: each step swaps cell i with cell 0.
    ScriptedRandom zeros({}, 0.0);
    Engine e(time, zeros);
    e.start(Settings{Type::Numbers, "latin", Direction::Forward, 5, true});
    QStringList cells;
    for (const auto &c : e.cells())
        cells << c.symbol;
    // Fisher-Yates from the last position down with j = 0 rotates the list.
    QStringList expected;
    // With three cells the same steps give 1 2 3, then 3 2 1, then 2 3 1: the first symbol ends up
    // last and the others move up one place.
    for (int i = 2; i <= 25; ++i)
        expected << QString::number(i);
    expected << "1";
    EXPECT_EQ(cells, expected);
    EXPECT_EQ(zeros.used(), 24 + 25); // 24 swaps, then one colour per cell
    for (const auto &c : e.cells())
        EXPECT_EQ(c.color, 0);

    // A value just under 1 picks the highest index on offer: 0.999 × 25 = 24.975 gives 24, the
    // cell's own position. For colours it gives the last palette index, 9.
    ScriptedRandom high({}, 0.999);
    Engine e2(time, high);
    e2.start(Settings{Type::Numbers, "latin", Direction::Forward, 5, true});
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(e2.cells()[i].symbol, QString::number(i + 1)); // j = i: no swap
    EXPECT_EQ(e2.cells()[3].color, 9);
}

TEST(Schulte, FoundCellsAndWrongTaps)
{
    VirtualTime time;
    ScriptedRandom random({}, 0.42);
    Engine e(time, random);
    e.start(Settings{});
    const int one = cellOf(e, "1");
    EXPECT_EQ(e.tap(one), Engine::Tap::Hit);
    EXPECT_EQ(e.tap(one), Engine::Tap::Ignored); // already found
    EXPECT_EQ(e.errors(), 0);
    // An index outside the grid is ignored like a found cell and adds no error.
    EXPECT_EQ(e.tap(99), Engine::Tap::Ignored);
    // Misses have no upper limit, and 30 of them exceed the 25 cells. The score is not held at
    // zero: 25 - 30 = -5.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(e.tap(wrongCell(e)), Engine::Tap::Miss);
    for (int k = 2; k <= 25; ++k)
        e.tap(cellOf(e, QString::number(k)));
    EXPECT_TRUE(e.finished());
    EXPECT_EQ(int(e.record().score), -5);
    EXPECT_EQ(e.tap(cellOf(e, "3")), Engine::Tap::Ignored);
}

// A size fits when the script has enough characters. Letters need n × n of them: 25 of Latin's 26
// fit, 36 do not. Mixed grids need half the cells, rounded down: 7x7 takes 24, exactly the Greek
// alphabet, while 10x10 takes 50, more than the 48 hanzi.
TEST(Schulte, SizeAvailabilityFollowsTypeAndScript)
{
    struct Case {
        Type type;
        const char *script;
        QList<int> allowed;
    };
    const QList<Case> cases = {
        {Type::Numbers, "latin", {5, 6, 7, 8, 9, 10}},
        {Type::Letters, "latin", {5}},
        {Type::Letters, "cyrillic", {5}},
        {Type::Letters, "greek", {}},
        {Type::Letters, "devanagari", {5, 6}},
        {Type::Letters, "hanzi", {5, 6}},
        {Type::Mixed, "latin", {5, 6, 7}},
        {Type::Mixed, "greek", {5, 6, 7}},
        {Type::Mixed, "hiragana", {5, 6, 7, 8, 9}},
        {Type::Mixed, "hanzi", {5, 6, 7, 8, 9}},
    };
    for (const auto &c : cases) {
        QList<int> allowed;
        for (int n = kMinSize; n <= kMaxSize; ++n)
            if (sizeAllowed(Settings{c.type, c.script, Direction::Forward, 5, false}, n))
                allowed << n;
        EXPECT_EQ(allowed, c.allowed) << typeId(c.type).toStdString() << " " << c.script;
    }
    // Greek is left out for letters because its 24 characters cannot fill even a 5x5 grid; mixed
    // grids need just 12 there and offer all six scripts.
    EXPECT_EQ(offeredScripts(Type::Letters), QStringList({"latin", "cyrillic", "devanagari", "hiragana", "hanzi"}));
    EXPECT_EQ(offeredScripts(Type::Mixed).size(), 6);
}

TEST(Schulte, ChangingTypeOrScriptMovesADisallowedSize)
{
    // Letters with size 8 chosen: the size becomes 5.
    Settings s{Type::Letters, "latin", Direction::Forward, 8, false};
    EXPECT_EQ(adjustSizeAfterChange(s).size, 5);
    // Mixed with Latin at 10: the largest allowed, 7.
    EXPECT_EQ(adjustSizeAfterChange(Settings{Type::Mixed, "latin", Direction::Forward, 10, false}).size, 7);
    // 9x9 needs 40 letters and 10x10 would need 50, so 48 hanzi stop at 9.
    EXPECT_EQ(adjustSizeAfterChange(Settings{Type::Mixed, "hanzi", Direction::Forward, 10, false}).size, 9);
    // Greek kept when switching from mixed to letters: a 4 x 4 grid.
    Settings greek = adjustSizeAfterChange(Settings{Type::Letters, "greek", Direction::Forward, 7, false});
    // No offered size fits 24 letters, so the size drops below the usual minimum of 5 to 4, which
    // needs 16.
    EXPECT_EQ(greek.size, 4);
    VirtualTime time;
    ScriptedRandom random({}, 0.3);
    Engine e(time, random);
    // The engine has to accept this size as well, although the size row does not list it.
    e.start(greek);
    EXPECT_EQ(e.record().difficulty, QStringLiteral("4x4"));
    EXPECT_EQ(e.targets().size(), 16);
    // Numbers keep any size.
    EXPECT_EQ(adjustSizeAfterChange(Settings{Type::Numbers, "latin", Direction::Forward, 10, false}).size, 10);
}

TEST(Schulte, DefaultScriptFollowsTheInterfaceLanguage)
{
    EXPECT_EQ(data::defaultScriptFor("ru"), QStringLiteral("cyrillic"));
    // Chinese and Hindi also get Latin, even though hanzi and devanagari are among the scripts on
    // offer.
    for (const char *lang : {"en", "zh", "hi", "de"})
        EXPECT_EQ(data::defaultScriptFor(lang), QStringLiteral("latin")) << lang;
    // The six scripts with their lengths, as the size rules need them.
    QStringList lengths;
    // Both order and length are pinned: adding or removing a character can change which sizes fit,
    // for example a 49th hanzi would allow 7x7 letters.
    for (const auto &s : data::scripts())
        lengths << s.id + "=" + QString::number(s.chars.size());
    EXPECT_EQ(lengths,
              QStringList({"latin=26", "cyrillic=28", "greek=24", "devanagari=44", "hiragana=46", "hanzi=48"}));
}
