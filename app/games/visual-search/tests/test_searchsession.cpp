// Visual search's session and screen: presets checked against the rows,
// the stored record with its distractor count, and taps on the board.
#include "../searchsession.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(SearchSession, PresetsAndTheRecord)
{
    struct Case {
        QVariantMap params;
        const char *difficulty, *mode;
        int maxItems, maxTargets;
    };
    const QList<Case> cases = {
        {{}, "medium", "8t", 63, 3},
        {{{"diff", "easy"}, {"trials", "5"}}, "easy", "5t", 30, 2},
        {{{"diff", "hard"}, {"trials", "12"}}, "hard", "12t", 96, 4},
        {{{"diff", "insane"}, {"trials", "0"}}, "medium", "8t", 63, 3},
        {{{"diff", "easy"}, {"trials", "7"}}, "easy", "8t", 39, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        QList<double> draws;
        for (int i = 0; i < 4000; ++i)
            draws << (i * 0.7548776662) - int(i * 0.7548776662);
        GameHarness h("en", draws, 0.37);
        QVariantMap params = c.params;
        params.insert("wu", "1");
        auto g = h.open<SearchSession>(params);
        ASSERT_EQ(g->phase(), GameSession::Playing);
        ASSERT_TRUE(g->playToEnd());
        const QJsonObject s = h.saved().value(0);
        const QJsonObject d = s.value("details").toObject();
        EXPECT_EQ(s.value("difficulty").toString(), c.difficulty);
        EXPECT_EQ(s.value("mode").toString(), c.mode);
        EXPECT_EQ(d.value("max_items").toInt(), c.maxItems);
        EXPECT_EQ(d.value("max_targets").toInt(), c.maxTargets);
        EXPECT_EQ(d.value("n_distractors").toInt(), c.maxItems - c.maxTargets);
        EXPECT_EQ(s.value("errors").toInt(), 0);
    }
}

namespace {
class SearchScreen : public ScreenTest {};
} // namespace

TEST_F(SearchScreen, AWrongTapReddensTheBoardAndATargetIsMarked)
{
    SearchSession *g = openGame<SearchSession>("/games/visual-search");
    ASSERT_TRUE(g);
    click("introStart");
    click("configStart");
    ASSERT_EQ(g->phase(), GameSession::Playing);
    const QList<vsearch::Item> &items = g->engine()->items();
    int target = -1, other = -1;
    for (int i = 0; i < items.size(); ++i)
        (items[i].target ? target : other) = i;
    click("item_" + QString::number(other));
    EXPECT_EQ(g->errors(), 1);
    EXPECT_EQ(item("searchBoard")->property("border").value<QObject *>()->property("color").value<QColor>(),
              QColor("#f43f5e"));
    gameClock()->advance(450);
    EXPECT_TRUE(g->feedback().isEmpty());
    click("item_" + QString::number(target));
    EXPECT_EQ(g->found(), 1);
}
