// The Stroop games' word table as the program reads it: the colours in
// their orders with their fills and words, twelve words per valence in
// each list, and the Russian list only for a Russian interface.
#include "data/stroopwords.h"
#include <QSet>
#include <gtest/gtest.h>

using namespace kelvara::data::stroop;

TEST(StroopWords, TheColoursInTheirOrdersWithTheirFillsAndWords)
{
    const struct {
        const char *name;
        const char *hex;
        const char *english;
        const char *russian;
    } table[] = {
        {"red", "#ef4444", "RED", "КРАСНЫЙ"},
        {"blue", "#3b82f6", "BLUE", "СИНИЙ"},
        {"green", "#22c55e", "GREEN", "ЗЕЛЁНЫЙ"},
        {"yellow", "#eab308", "YELLOW", "ЖЁЛТЫЙ"},
    };
    ASSERT_EQ(colours().size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(table[i].name);
        EXPECT_EQ(colours()[i].name, table[i].name);
        EXPECT_EQ(colours()[i].hex, table[i].hex);
        EXPECT_EQ(hexOf(table[i].name), table[i].hex);
        EXPECT_EQ(colourWord(table[i].name, "ru"), QString::fromUtf8(table[i].russian));
        for (const char *lang : {"en", "de", "es", "pt", "hi", "zh"})
            EXPECT_EQ(colourWord(table[i].name, lang), table[i].english) << lang;
    }
    EXPECT_EQ(emotionalColours(), QStringList({"red", "green", "blue", "yellow"}));
    EXPECT_TRUE(hexOf("purple").isEmpty());
    EXPECT_TRUE(colourWord("purple", "en").isEmpty());
}

TEST(StroopWords, TwelveDistinctWordsPerValenceInEachList)
{
    EXPECT_EQ(valences(), QStringList({"threat", "positive", "neutral"}));
    const struct {
        const char *lang;
        const char *first[3];
        const char *last[3];
    } lists[] = {
        {"ru", {"смерть", "радость", "стол"}, {"паника", "победа", "зонт"}},
        {"en", {"death", "joy", "table"}, {"panic", "victory", "umbrella"}},
        {"zh", {"death", "joy", "table"}, {"panic", "victory", "umbrella"}},
    };
    for (const auto &l : lists) {
        QSet<QString> all;
        for (int v = 0; v < 3; ++v) {
            SCOPED_TRACE(std::string(l.lang) + " " + valences()[v].toStdString());
            const QStringList words = emotionalWords(valences()[v], l.lang);
            ASSERT_EQ(words.size(), 12);
            EXPECT_EQ(words.first(), QString::fromUtf8(l.first[v]));
            EXPECT_EQ(words.last(), QString::fromUtf8(l.last[v]));
            for (const QString &w : words)
                all.insert(w);
        }
        EXPECT_EQ(all.size(), 36) << l.lang; // no word in two valences
    }
    EXPECT_TRUE(emotionalWords("sad", "en").isEmpty());
}
