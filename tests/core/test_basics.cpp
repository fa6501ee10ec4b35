// Small rules shared by every screen: preset readers, time format, text
// colour on gradients, token delta, translation fallbacks, routes.
#include "core/format.h"
#include "core/i18n.h"
#include "core/preset.h"
#include "core/progressseams.h"
#include "core/routes.h"
#include "core/theme.h"
#include <gtest/gtest.h>

using namespace kelvara;

TEST(Preset, ReadersFallBackToTheDefault)
{
    const QVariantMap p{{"wu", "1"},    {"size", "6"}, {"bad", "abc"}, {"lead", "  -12abc"}, {"frac", "6.5"},
                        {"plus", "+7"}, {"empty", ""}, {"yes", "yes"}, {"zero", "0"},        {"true", "true"}};
    EXPECT_TRUE(preset::isPreset(p));
    EXPECT_FALSE(preset::isPreset({{"wu", "true"}}));
    struct NumCase {
        const char *name;
        int expected;
    };
    for (const NumCase &c : {NumCase{"size", 6}, NumCase{"bad", 5}, NumCase{"lead", -12}, NumCase{"frac", 6},
                             NumCase{"plus", 7}, NumCase{"empty", 5}, NumCase{"missing", 5}})
        EXPECT_EQ(preset::num(p, c.name, 5), c.expected) << c.name;
    EXPECT_EQ(preset::str(p, "empty", "def"), QStringLiteral("def"));
    EXPECT_EQ(preset::str(p, "size", "def"), QStringLiteral("6"));
    EXPECT_TRUE(preset::flag(p, "yes", true)); // unreadable: default
    EXPECT_FALSE(preset::flag(p, "yes", false));
    EXPECT_FALSE(preset::flag(p, "zero", true));
    EXPECT_TRUE(preset::flag(p, "true", false));
    EXPECT_TRUE(preset::flag(p, "wu", false));
}

TEST(Format, TimesReadAsInHeadersAndResultCards)
{
    struct Case {
        double s;
        const char *text;
    };
    for (const Case &c : {Case{65.34, "1:05.3"}, Case{7.45, "7.4"}, Case{0, "0.0"}, Case{59.99, "59.9"},
                          Case{60, "1:00.0"}, Case{0.3, "0.3"}, Case{3600.5, "60:00.5"}, Case{-2, "0.0"}})
        EXPECT_EQ(formatTime(c.s), QString::fromLatin1(c.text)) << c.s;
}

TEST(Theme, TextColourFollowsGradientBrightness)
{
    EXPECT_TRUE(useDarkText({"#fde047", "#f59e0b"}));
    EXPECT_FALSE(useDarkText({"#667eea", "#764ba2"}));
    // Fewer than six digits count as 0.5: white text.
    EXPECT_FALSE(useDarkText({"#fff", "#fff"}));
    EXPECT_DOUBLE_EQ(gradientBrightness({"#ffffff"}), 1.0);
    const Palette dark = palette(true, "#eab308");
    EXPECT_EQ(dark.background, QStringLiteral("#000000"));
    EXPECT_EQ(dark.primary, QStringLiteral("#eab308"));
    EXPECT_FALSE(lookForProfile("free").dark);
    // Tints keep the first colour unless it vanishes into the surface.
    EXPECT_EQ(readableAccent({"#667eea", "#764ba2"}, "#FFFFFF"), QStringLiteral("#667eea"));
    EXPECT_EQ(readableAccent({"#0F2027", "#2C5364"}, "#1C1C1E"), QStringLiteral("#2C5364"));
    EXPECT_EQ(readableAccent({"#a8edea", "#fed6e3"}, "#FFFFFF"), QStringLiteral("#a8edea"));
    EXPECT_EQ(lookForProfile("unknown").accent, QStringLiteral("#0A84FF"));
}

TEST(Tokens, DeltaRoundsHalvesUp)
{
    EXPECT_EQ(tokenDelta(95, 2), 3);
    EXPECT_EQ(tokenDelta(5, 0), 0);  // round(0.25)
    EXPECT_EQ(tokenDelta(10, 1), 0); // round(0.5) - 1
    EXPECT_EQ(tokenDelta(100, 0), 5);
    EXPECT_EQ(tokenDelta(23, 2), -1);
    EXPECT_EQ(tokenDelta(-30, 0), -1); // round(-1.5) = -1
}

TEST(I18n, LookupFallsBackThroughEnglishToTheKey)
{
    const Dictionaries d =
        Dictionaries::fromJson({{"ru", R"({"schulteTable":"Шульте","goodsSort":"Сортировка","onlyRu":"Только"})"},
                                {"en", R"({"schulteTable":"Schulte","goodsSort":"Goods Sort"})"},
                                {"es", R"({"schulteTable":"Schulte: Atención","extra":"Extra"})"}});
    EXPECT_EQ(d.text("ru", "schulteTable"), QStringLiteral("Шульте"));
    EXPECT_EQ(d.text("es", "schulteTable"), QStringLiteral("Schulte: Atención"));
    EXPECT_EQ(d.text("es", "goodsSort"), QStringLiteral("Goods Sort"));
    EXPECT_EQ(d.text("es", "onlyRu"), QStringLiteral("Только"));
    EXPECT_EQ(d.text("es", "extra"), QStringLiteral("Extra"));
    EXPECT_EQ(d.text("en", "extra"), QStringLiteral("extra"));
    EXPECT_EQ(d.text("de", "skillReasoning"), QStringLiteral("skillReasoning"));
    EXPECT_EQ(startLanguage("", "de_DE"), QStringLiteral("de"));
    EXPECT_EQ(startLanguage("ru", "de_DE"), QStringLiteral("ru"));
    EXPECT_EQ(startLanguage("fr", "fr_FR"), QStringLiteral("en"));
    EXPECT_EQ(startLanguage("", ""), QStringLiteral("en"));
}

TEST(Routes, PathsQueriesAndHelp)
{
    const Route r = resolveRoute("/games/schulte/?wu=1&size=6&name=a%20b");
    EXPECT_EQ(r.path, QStringLiteral("/games/schulte"));
    EXPECT_TRUE(r.known());
    EXPECT_EQ(r.params.value("size").toString(), QStringLiteral("6"));
    EXPECT_EQ(r.params.value("name").toString(), QStringLiteral("a b"));
    EXPECT_FALSE(resolveRoute("/nowhere").known());
    EXPECT_TRUE(resolveRoute("/").known());
    EXPECT_TRUE(helpForPath("/games/schulte/").has_value());
    EXPECT_EQ(helpForPath("/games/schulte")->introKey, QStringLiteral("schulteIntroDesc"));
    EXPECT_FALSE(helpForPath("/").has_value());
    EXPECT_FALSE(helpForPath("/games/span").has_value());
}
