// The game catalogue as the program reads it.
#include "core/gameregistry.h"
#include "core/routes.h"
#include "data/catalogue.h"
#include <QFile>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::data;

TEST(Catalogue, FiftyFourEntriesInOrderWithTenHidden)
{
    const Catalogue &c = Catalogue::builtIn();
    ASSERT_EQ(c.games().size(), 54);
    EXPECT_EQ(c.games().first().id, QStringLiteral("schulte_table"));
    EXPECT_EQ(c.games().last().id, QStringLiteral("simon"));
    EXPECT_EQ(c.games()[19].id, QStringLiteral("span_group"));
    QStringList hidden;
    for (const auto &g : c.games())
        if (g.hideFromMenu)
            hidden << g.id;
    EXPECT_EQ(hidden, QStringList({"eye_gym", "digit_span", "corsi", "spatial_span", "stroop", "go_no_go",
                                   "stop_signal", "flanker", "stroop_emotional", "simon"}));
    EXPECT_EQ(c.categoryOrder(), QStringList({"memory", "attention", "logic", "intuition", "action"}));
    const Game *n = c.byId("n_back");
    ASSERT_TRUE(n);
    EXPECT_EQ(n->route, QStringLiteral("/games/n-back"));
    EXPECT_EQ(n->nameKey, QStringLiteral("nBack"));
    EXPECT_EQ(n->descKey, QStringLiteral("nBackDesc"));
    EXPECT_EQ(n->gradient, QStringList({"#5b86e5", "#36d1dc"}));
    EXPECT_EQ(c.byRoute("/games/tower-london")->id, QStringLiteral("tower_london"));
    EXPECT_EQ(c.russianWords().size(), 50);
    EXPECT_EQ(c.englishWords().last(), QStringLiteral("mango"));
    EXPECT_EQ(c.wordsFor("ru").first(), QStringLiteral("дом"));
    EXPECT_EQ(c.wordsFor("zh").first(), QStringLiteral("house"));
}

TEST(Catalogue, CountsInTextsComeFromTheData)
{
    const auto counts = Catalogue::builtIn().counts();
    EXPECT_EQ(counts.value("count"), 52); // 54 entries less the two hubs
    int sum = 0;
    for (const QString &c : Catalogue::builtIn().categoryOrder())
        sum += counts.value(c);
    EXPECT_EQ(sum, 52);
    EXPECT_EQ(counts.value("intuition"), 4);
}

TEST(Catalogue, HelpTableHasFiftyRoutesWithItsExceptions)
{
    const Catalogue &c = Catalogue::builtIn();
    EXPECT_EQ(c.helpMap().size(), 50);
    EXPECT_EQ(c.help("/games/schulte")->introKey, QStringLiteral("schulteIntroDesc"));
    EXPECT_EQ(c.help("/games/proofreading")->introKey, QStringLiteral("proofreadingIntroDesc"));
    EXPECT_EQ(c.help("/games/phonemic-fluency")->introKey, QStringLiteral("phonemicIntroDesc"));
    EXPECT_TRUE(c.help("/games/span")->introKey.isEmpty());
    EXPECT_FALSE(c.help("/games/vocab-srs").has_value());
    // The help button follows the table.
    EXPECT_TRUE(helpForPath("/games/find-differences/").has_value());
    EXPECT_FALSE(helpForPath("/games/attention-conflict").has_value());
    EXPECT_FALSE(helpForPath("/games/cloze").has_value());
}

TEST(Catalogue, PicturesAreLookedUpByNameKey)
{
    const Catalogue &c = Catalogue::builtIn();
    EXPECT_TRUE(c.gameIconByNameKey("noSuchKey").isEmpty());
    EXPECT_TRUE(c.gameIcon("").isEmpty());
    EXPECT_TRUE(c.gameIcon("no_such_game").isEmpty());
    EXPECT_EQ(c.byNameKey("schulteTable")->id, QStringLiteral("schulte_table"));
}

TEST(Catalogue, EveryRouteOpensAScreen)
{
    for (const auto &g : Catalogue::builtIn().games())
        EXPECT_TRUE(resolveRoute(g.route).known()) << g.route.toStdString();
    EXPECT_EQ(resolveRoute("/assessment-result").screen, QStringLiteral("app/AssessmentResultScreen.qml"));
    EXPECT_EQ(resolveRoute("/games/goods-sort").screen, QStringLiteral("app/games/goods-sort/GoodsScreen.qml"));
    EXPECT_EQ(resolveRoute("/games/schulte/?wu=1").screen, QStringLiteral("app/games/schulte/SchulteScreen.qml"));
    EXPECT_EQ(resolveRoute("/").screen, QStringLiteral("app/HomeScreen.qml"));
    EXPECT_FALSE(resolveRoute("/games/unknown").known());
}

TEST(Catalogue, NamedScreensAndBuiltGamesMatch)
{
    // A catalogue entry that names a screen has it built, in the folder of
    // its route; every built game is named by the entry of its route.
    const Catalogue &c = Catalogue::builtIn();
    for (const auto &g : c.games()) {
        if (g.screen.isEmpty())
            continue;
        const BuiltGame *built = builtGameByScreen(g.screen);
        ASSERT_TRUE(built) << g.id.toStdString() << " names the screen " << g.screen.toStdString()
                           << ", which this build does not have";
        EXPECT_EQ(built->route(), g.route) << g.id.toStdString();
    }
    ASSERT_FALSE(builtGames().isEmpty());
    for (const BuiltGame &b : builtGames()) {
        const Game *g = c.byRoute(b.route());
        ASSERT_TRUE(g) << "the folder " << b.folder.toStdString() << " is no catalogue route";
        EXPECT_EQ(g->screen, b.screen) << g->id.toStdString();
    }
}

TEST(Catalogue, IntroCardsComeFromTheCatalogue)
{
    // Every game but the two hubs explains itself and names three benefits.
    const Catalogue &c = Catalogue::builtIn();
    for (const auto &g : c.games()) {
        if (g.hub)
            continue;
        EXPECT_FALSE(g.introKey.isEmpty()) << g.id.toStdString();
        EXPECT_EQ(g.benefits.size(), 3) << g.id.toStdString();
    }
    EXPECT_EQ(c.byId("schulte_table")->introKey, QStringLiteral("schulteIntroDesc"));
    EXPECT_EQ(c.byId("schulte_table")->benefits.first().textKey, QStringLiteral("benefitSchulte1"));
}

TEST(Catalogue, DamagedDocumentsAreReported)
{
    struct Case {
        const char *json;
        const char *problem;
    };
    const Case cases[] = {
        {"not json", "not JSON"},
        {R"({"categoryOrder":["memory"],"categories":[{"id":"memory"}],"games":[]})", "no games"},
        {R"({"categoryOrder":["memory"],"categories":[{"id":"memory"}],"games":[{"id":"a","nameKey":"x","descKey":"xDesc","skillKey":"s","icon":"i","gradient":["#000000"],"route":"/games/a","category":"memory"}]})",
         "gradient"},
        {R"({"categoryOrder":["memory"],"categories":[{"id":"memory"}],"games":[{"id":"a","nameKey":"x","descKey":"xDesc","skillKey":"s","icon":"i","gradient":["#000000","#ffffff"],"route":"/a","category":"logic"}]})",
         "unknown category"},
    };
    for (const auto &c : cases) {
        QString error;
        Catalogue::fromJson(c.json, &error);
        EXPECT_TRUE(error.contains(QLatin1String(c.problem))) << c.json << " -> " << error.toStdString();
    }
    // The catalogue compiled in reads without a fault.
    QFile f(":/data/catalogue.json");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString error;
    Catalogue::fromJson(f.readAll(), &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
}
