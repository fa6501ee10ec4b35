// Math sprint's session and screen: the record, route parameters within
// their sets, locked difficulties, and answers typed in other scripts.
#include "../mathsprintsession.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

// Plays each route to its end with the demo steps and compares the saved record with what the
// route asked for.
TEST(MathSprintSession, RecordAndRouteParameters)
{
    // The last two rows fall back: "HARD" and "banana" are no difficulty ids, and 0 and 100000 are
    // not among 30, 60 and 120, so they play easy for 60 seconds.
    const struct {
        const char *diff, *duration, *difficulty, *mode;
    } cases[] = {{"medium", "30", "medium", "30s"},
                 {"hard", "120", "hard", "120s"},
                 {"HARD", "0", "easy", "60s"},
                 {"banana", "100000", "easy", "60s"}};
    for (const auto &c : cases) {
        GameHarness h("en");
        auto g = h.open<MathSprintSession>({{"wu", "1"}, {"diff", c.diff}, {"duration", c.duration}});
        ASSERT_TRUE(g->playToEnd());
        const QJsonObject s = h.saved().value(0);
        EXPECT_EQ(s.value("difficulty").toString(), c.difficulty);
        EXPECT_EQ(s.value("mode").toString(), c.mode);
        // Dropping the last letter of the mode leaves the seconds, so "30s" must go with 30.
        EXPECT_EQ(s.value("time_seconds").toDouble(), QString(c.mode).chopped(1).toDouble());
        const QJsonObject d = s.value("details").toObject();
        EXPECT_EQ(d.value("hits").toInt(), d.value("correct").toInt());
        // Without this the equality above could pass on two missing values, since both would read
        // as 0.
        EXPECT_GT(d.value("correct").toInt(), 0);
    }
}

TEST(MathSprintSession, LockedDifficultiesCannotBeChosen)
{
    GameHarness h("ru");
    h.levels.unlocked = {"easy"};
    auto g = h.open<MathSprintSession>();
    g->difficultyOptions()->choose("hard");
    EXPECT_EQ(g->difficulty(), "easy");
    const auto &row = g->difficultyOptions()->options();
    // The locked entry stays in the row, marked, rather than being left out.
    EXPECT_TRUE(row.at(2).locked);
    // The first duration takes its unit from the session's language, here Russian.
    EXPECT_EQ(g->durationOptions()->options().at(0).label, QString::fromUtf8("30с"));
}

namespace {
class MathSprintScreen : public ScreenTest {};
} // namespace

TEST_F(MathSprintScreen, DevanagariDigitsAnswerAndEnterSubmits)
{
    MathSprintSession *g = openGame<MathSprintSession>("/games/math-sprint?wu=1&duration=30");
    ASSERT_TRUE(g);
    QQuickItem *field = item("sprintAnswer");
    ASSERT_TRUE(field);
    QString devanagari;
    // The Devanagari digits follow each other from U+0966, so 7 becomes U+096D. This holds for
    // digits alone: a minus sign has a digit value of −1.
    for (QChar c : QString::number(g->engine()->problem().answer))
        devanagari.append(QChar(0x0966 + c.digitValue()));
    field->setProperty("text", devanagari);
    key(Qt::Key_Return);
    EXPECT_EQ(g->correct(), 1);
    // An empty field shows that Enter also cleared it for the next problem.
    EXPECT_EQ(field->property("text").toString(), QString());
    // Letters never reach the field.
    QTest::keyClick(host.window(), Qt::Key_X);
    EXPECT_EQ(field->property("text").toString(), QString());
}
