// The eyes test: the words of every item in each interface language, the
// draw, and a scripted play worked out by hand.
#include "../rmetengine.h"
#include "data/rmet.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::rmet;

TEST(RmetWords, EachLanguageAnswersInItsOwnFourDifferentWords)
{
    const auto &items = data::rmet::items();
    ASSERT_EQ(items.size(), 18);
    EXPECT_EQ(data::rmet::options(items[0], "ru").first(),
              QString::fromUtf8("\xd0\xb8\xd0\xb3\xd1\x80\xd0\xb8\xd0\xb2\xd1\x8b\xd0\xb9"));
    EXPECT_EQ(data::rmet::options(items[9], "en"), QStringList({"in love", "irritated", "suspicious", "surprised"}));
    for (const char *lang : {"en", "ru", "es", "pt", "hi", "zh", "de"}) {
        for (const auto &item : items) {
            const QStringList words = data::rmet::options(item, lang);
            ASSERT_EQ(words.size(), 4);
            EXPECT_EQ(QSet<QString>(words.begin(), words.end()).size(), 4) << lang << " " << item.target.toStdString();
            if (QString(lang) != "en")
                EXPECT_NE(words.first(), item.target) << lang << " " << item.target.toStdString();
        }
    }
    // A language without words answers in English.
    EXPECT_EQ(data::rmet::word("tender", "fr"), "tender");
}

TEST(RmetEngine, DrawAndAPlayOfEighteen)
{
    test::SeededRandom random(8);
    const QList<Trial> nine = draw(9, random);
    ASSERT_EQ(nine.size(), 9);
    QSet<int> items;
    for (const Trial &t : nine) {
        items.insert(t.item);
        EXPECT_TRUE(t.face >= 0 && t.face < 3);
    }
    EXPECT_EQ(items.size(), 9);

    // 14 right and 4 wrong, each 1.2 s after its picture: 700 points,
    // accuracy 0.778, the right answers' mean 1200 ms.
    VirtualTime time;
    auto timers = time.makeTimers();
    Engine e(*timers, time, random);
    bool finished = false;
    e.start(draw(18, random), "de", {}, [&] { finished = true; });
    for (int i = 0; i < 18; ++i) {
        time.advance(1200);
        const int pick = i < 14 ? e.rightOption() : (e.rightOption() + 1) % 4;
        EXPECT_TRUE(e.answer(pick, time.nowMs()));
        EXPECT_FALSE(e.answer(pick, time.nowMs())); // one answer an item
        time.advance(800);
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(e.hits(), 14);
    EXPECT_EQ(e.errors(), 4);
    EXPECT_DOUBLE_EQ(e.accuracy(), 0.778);
    EXPECT_EQ(e.meanRtMs(), 1200);
    ASSERT_EQ(e.log().size(), 18);
    EXPECT_FALSE(e.log()[17].correct);
}
