// Phonemic fluency's session and screen: the letter, the last second, the
// record with the errors it stores, route parameters, and words typed in.
#include "../fluencysession.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(FluencySession, TheLastSecondCountsAndTheRecordStoresThreeReasons)
{
    GameHarness h("en", {0.0}); // the first letter, F
    auto g = h.open<FluencySession>({{"wu", "1"}});
    ASSERT_EQ(g->letter(), "F");
    h.time.advance(5000);
    g->submit("fox");
    g->submit("fff"); // no vowel: not stored among the errors
    g->submit("box");
    g->submit("   "); // ignored
    h.time.advance(54500);
    g->submit("fish"); // at 59.5 s
    h.time.advance(600);
    g->submit("frog"); // after the end
    ASSERT_EQ(h.saved().size(), 1);
    const QJsonObject s = h.saved().first();
    EXPECT_EQ(s.value("score").toInt(), 20);
    EXPECT_EQ(s.value("errors").toInt(), 1);
    EXPECT_EQ(s.value("difficulty").toString(), "letter-F");
    EXPECT_EQ(s.value("mode").toString(), "60s");
    EXPECT_EQ(s.value("time_seconds").toDouble(), 60);
    const QJsonObject d = s.value("details").toObject();
    EXPECT_EQ(d.value("word_count").toInt(), 2);
    EXPECT_EQ(d.value("words_list").toArray().size(), 2);
    EXPECT_EQ(d.value("second_half_count").toInt(), 1);
    EXPECT_DOUBLE_EQ(d.value("mean_inter_word_sec").toDouble(), 54.5);
    // The card shows the stored errors.
    bool shown = false;
    for (const QVariant &f : g->resultFigures())
        shown |= f.toMap().value("value").toString() == "1";
    EXPECT_TRUE(shown);
}

TEST(FluencySession, DurationsAndLettersPerLanguage)
{
    const struct {
        const char *language, *duration, *mode, *prefix;
    } cases[] = {{"ru", "90", "90s", "\xd0\xb1\xd1\x83\xd0\xba\xd0\xb2\xd0\xb0-"},
                 {"de", "0", "60s", "letter-"},
                 {"zh", "120", "120s", "letter-"},
                 {"hi", "1e9", "60s", "letter-"}};
    for (const auto &c : cases) {
        GameHarness h(c.language);
        auto g = h.open<FluencySession>({{"wu", "1"}, {"duration", c.duration}});
        EXPECT_TRUE(data::fluency::forLanguage(c.language).letters.contains(g->letter()));
        ASSERT_TRUE(g->playToEnd());
        const QJsonObject s = h.saved().value(0);
        EXPECT_EQ(s.value("mode").toString(), c.mode);
        EXPECT_EQ(s.value("difficulty").toString(), QString::fromUtf8(c.prefix) + g->letter());
    }
    // A chosen letter is played when random choice is off.
    GameHarness h("es");
    auto g = h.open<FluencySession>();
    g->setRandomLetter(false);
    g->letterOptions()->choose("M");
    g->start();
    EXPECT_EQ(g->letter(), "M");
}

namespace {
class FluencyScreen : public ScreenTest {};
} // namespace

TEST_F(FluencyScreen, EnterAddsAWordToTheList)
{
    FluencySession *g = openGame<FluencySession>("/games/phonemic-fluency?wu=1");
    ASSERT_TRUE(g);
    QQuickItem *field = item("fluencyField");
    ASSERT_TRUE(field);
    field->setProperty("text", g->letter().toLower() + "ox");
    key(Qt::Key_Return);
    ASSERT_EQ(g->entries().size(), 1);
    EXPECT_EQ(field->property("text").toString(), QString());
}
