// The reading span's session: the set size from a route by range, the
// English sentences outside a Russian interface, and judgments and the
// recall from the keyboard in the real screen.
#include "../readingspansession.h"
#include "data/readingspan.h"
#include "support/gameharness.h"
#include "support/items.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(ReadingSpanSession, TheSetSizeFromARouteIsPlayedWithinItsRangeElseTheDefault)
{
    const struct {
        const char *value;
        int size;
    } cases[] = {{"3", 3}, {"6", 6}, {"5", 5}, {"0", 4}, {"7", 4}, {"-1", 4}, {"many", 4}};
    for (const auto &c : cases) {
        GameHarness h;
        auto g = h.open<ReadingSpanSession>({{"wu", "1"}, {"setSize", c.value}});
        EXPECT_EQ(g->phase(), GameSession::Playing) << c.value;
        EXPECT_EQ(g->setSize(), c.size) << c.value;
    }
}

TEST(ReadingSpanSession, GermanUsesTheEnglishSentencesAndRussianItsOwn)
{
    for (const char *lang : {"de", "ru"}) {
        SCOPED_TRACE(lang);
        GameHarness h(lang);
        auto g = h.open<ReadingSpanSession>({{"wu", "1"}});
        bool found = false;
        for (const auto &s : data::readingspan::sentences())
            found = found || g->sentence() == (QLatin1String(lang) == QLatin1String("ru") ? s.ru : s.en);
        EXPECT_TRUE(found) << g->sentence().toStdString();
        ASSERT_TRUE(g->playToEnd());
        const QJsonObject saved = h.saved().value(0);
        EXPECT_EQ(saved.value("details").toObject().value("recalled").toInt(), 4);
        EXPECT_EQ(saved.value("score").toDouble(), 400 + 120);
    }
}

namespace {
class ReadingSpanScreen : public ScreenTest {};
} // namespace

TEST_F(ReadingSpanScreen, KeysJudgeAndEnterChecksTheRecall)
{
    ReadingSpanSession *g = openGame<ReadingSpanSession>("/games/reading-span?wu=1&setSize=3");
    ASSERT_TRUE(g);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(g->stage(), "playing");
        const bool ok = g->engine()->current().ok;
        QTest::keyClick(host.window(), i % 2 ? (ok ? Qt::Key_Y : Qt::Key_N) : (ok ? Qt::Key_Left : Qt::Key_Right));
        EXPECT_EQ(g->judgments(), i + 1);
        settle();
    }
    ASSERT_EQ(g->stage(), "recall");
    QQuickItem *field = waitItem("recallField");
    ASSERT_TRUE(field);
    for (const QChar c : g->engine()->expectedWords().join(", "))
        QTest::keyClick(host.window(), c.toLatin1());
    QTest::keyClick(host.window(), Qt::Key_Enter);
    EXPECT_EQ(g->phase(), GameSession::Result);
    EXPECT_EQ(host.data().sessions()->getSessions().value(0).value("details").toObject().value("recalled").toInt(), 3);
}
