// The Schulte screen state: the level lock on the size buttons and the
// next-level hint, read through the level store.
#include "app/games/schulte/schultegame.h"
#include "shell/appcontext.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;

namespace {
// The fixture fills one AppContext with a stub level store, a profile, virtual time and a scripted
// random source, then makes it current, so it must exist before a SchulteGame is built and
// started. The tests set the stub's two fields first, call classBegin, and read the game back
// through its buttons, hint, script and labels. The stub answers with the same values whatever
// arguments it gets.
struct StubLevels : NoLevelProgression {
    QStringList unlocked;
    std::optional<NextLockedLevel> next;
    QStringList getUnlockedLevels(const QString &, bool, const QString &) override { return unlocked; }
    std::optional<NextLockedLevel> getNextLockedLevel(const QString &, bool, const QString &) override { return next; }
};

struct Fixture {
    Fixture(const QString &language)
    {
        profile.person = "Гость";
        profile.themed = true;
        ctx.levels = &levels;
        ctx.profile = &profile;
        ctx.clock = &time;
        ctx.random = &random;
        ctx.language = language;
        AppContext::setCurrent(&ctx);
    }
    // The current context is shared through a static setter, so it is cleared here, before the
    // members it points to are destroyed. Otherwise the next test would begin with a dangling
    // pointer.
    ~Fixture() { AppContext::setCurrent(nullptr); }
    StubLevels levels;
    ActiveProfile profile;
    test::VirtualTime time;
    test::ScriptedRandom random{{}, 0.5};
    AppContext ctx;
};

// Packs each button into its label, "+" or "-" for enabled, and "L" for locked. That keeps two
// kinds of disabled apart: "7x7-L" waits for a level, while "6x6-" is off for another reason.
QStringList states(const SchulteGame &g)
{
    QStringList out;
    for (const auto &v : g.sizeButtons()) {
        const QVariantMap m = v.toMap();
        out << m.value("label").toString() + (m.value("enabled").toBool() ? "+" : "-")
                   + (m.value("locked").toBool() ? "L" : "");
    }
    return out;
}
} // namespace

TEST(SchulteScreen, NothingIsLockedUntilTheUnlockedSetIsLoaded)
{
    Fixture f("en");
    SchulteGame g;
    g.classBegin();
    EXPECT_EQ(states(g), QStringList({"5x5+", "6x6+", "7x7+", "8x8+", "9x9+", "10x10+"}));
    EXPECT_TRUE(g.nextLevelHint().isEmpty());
    EXPECT_EQ(g.script(), QStringLiteral("latin"));
}

TEST(SchulteScreen, LockedSizesAndTheHintInEachLanguage)
{
    // Each language gets a fresh fixture and game. Chinese takes the else branch: it shows the
    // English hint and the latin script, and only Russian differs.
    for (const QString lang : {QStringLiteral("en"), QStringLiteral("ru"), QStringLiteral("zh")}) {
        Fixture f(lang);
        f.levels.unlocked = {"5x5", "6x6"};
        NextLockedLevel next;
        next.key = "7x7";
        next.label = "7×7";
        next.hint = "Пройди Шульте 6×6 за ≤45 сек два раза подряд";
        next.hintEn = "Complete Schulte 6×6 in ≤45 s twice in a row";
        // These two numbers become the tail of the hint, "1/2": one done of the two needed in a
        // row.
        next.consecutive = 2;
        next.consecutiveDone = 1;
        f.levels.next = next;
        SchulteGame g;
        g.classBegin();
        EXPECT_EQ(states(g), QStringList({"5x5+", "6x6+", "7x7-L", "8x8-L", "9x9-L", "10x10-L"}));
        if (lang == "ru")
            EXPECT_EQ(g.nextLevelHint(),
                      QStringLiteral("🔒 Следующий 7×7: Пройди Шульте 6×6 за ≤45 сек два раза подряд · прогресс 1/2"));
        else
            EXPECT_EQ(g.nextLevelHint(),
                      QStringLiteral("🔒 Next 7×7: Complete Schulte 6×6 in ≤45 s twice in a row · progress 1/2"));
        EXPECT_EQ(g.script(), lang == "ru" ? QStringLiteral("cyrillic") : QStringLiteral("latin"));
    }
}

TEST(SchulteScreen, TypeAndScriptChangesMoveTheSize)
{
    Fixture f("en");
    SchulteGame g;
    g.classBegin();
    // Size 8 is set so that the switch to letters has something to correct.
    g.setSize(8);
    g.setType("letters");
    EXPECT_EQ(g.size(), 5);
    EXPECT_EQ(states(g), QStringList({"5x5+", "6x6-", "7x7-", "8x8-", "9x9-", "10x10-"}));
    g.setType("mixed");
    g.setScript("greek");
    g.setType("letters");
    EXPECT_EQ(g.script(), QStringLiteral("greek"));
    // Greek has 24 letters, too few for the 25 cells of a 5x5 board, so the size drops to 4 (16
    // cells). No button offers 4x4, which is why all of them are disabled below.
    EXPECT_EQ(g.size(), 4);
    for (const auto &v : g.sizeButtons())
        EXPECT_FALSE(v.toMap().value("enabled").toBool());
    EXPECT_EQ(g.forwardLabel(), QStringLiteral("Α → Ω"));
}
