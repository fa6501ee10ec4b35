// Trail making's session and screen: the record, route parameters within
// their sets, and taps after the window shrank mid-run.
#include "../trailsession.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(TrailSession, RecordAndRouteParameters)
{
    const struct {
        const char *mode, *count, *difficulty, *stored;
        int circles;
    } cases[] = {{"A", "6", "Trail-A", "6n", 6},
                 {"B", "12", "Trail-B", "12n", 24},
                 {"x", "21", "Trail-B", "8n", 16},
                 {"A", "0", "Trail-A", "8n", 8}};
    for (const auto &c : cases) {
        GameHarness h("ru", {}, 0.37);
        auto g = h.open<TrailSession>({{"wu", "1"}, {"mode", c.mode}, {"count", c.count}});
        EXPECT_EQ(g->total(), c.circles);
        ASSERT_TRUE(g->playToEnd());
        const QJsonObject s = h.saved().value(0);
        EXPECT_EQ(s.value("difficulty").toString(), c.difficulty);
        EXPECT_EQ(s.value("mode").toString(), c.stored);
        EXPECT_EQ(s.value("details").toObject().value("total_nodes").toInt(), QString(c.stored).chopped(1).toInt());
    }
}

TEST(TrailSession, ATapReachingTheNextCircleCountsForIt)
{
    GameHarness h("en", {}, 0.5); // every circle at the same place
    auto g = h.open<TrailSession>({{"wu", "1"}, {"mode", "A"}, {"count", "6"}});
    for (int k = 0; k < 6; ++k)
        g->tapAt(300, 230, 600, 460);
    EXPECT_EQ(g->errors(), 0);
    EXPECT_EQ(h.saved().size(), 1);
}

namespace {
class TrailScreen : public ScreenTest {};
} // namespace

TEST_F(TrailScreen, CirclesStayInReachWhenTheWindowShrinks)
{
    TrailSession *g = openGame<TrailSession>("/games/trail-making?wu=1&mode=A&count=6", QSize(1000, 900));
    ASSERT_TRUE(g);
    host.window()->resize(420, 520);
    settle();
    QQuickItem *canvas = item("trailCanvas");
    ASSERT_TRUE(canvas);
    for (int k = 0; k < 6; ++k) {
        QQuickItem *c = waitItem(QStringLiteral("trailCircle_%1").arg(k));
        ASSERT_TRUE(c);
        const QPointF centre = c->mapToItem(canvas, QPointF(22, 22));
        EXPECT_TRUE(centre.x() >= 0 && centre.x() <= canvas->width() && centre.y() >= 0
                    && centre.y() <= canvas->height())
            << k;
        click(QStringLiteral("trailCircle_%1").arg(k));
    }
    EXPECT_EQ(g->next(), 6);
}
