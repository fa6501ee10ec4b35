// Trail making: labels per version and language, placement within the
// canvas, the order rule and the score worked out by hand.
#include "../trailengine.h"
#include "core/virtualtime.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::trail;

TEST(TrailEngine, LabelsAndPlacement)
{
    EXPECT_EQ(labels(true, 6, "ABC"), QStringList({"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(labels(false, 3, "ABC"), QStringList({"1", "A", "2", "B", "3", "C"}));
    const QStringList ru = labels(false, 12, QString::fromUtf8("АБВГДЕЖЗИКЛМНОПРСТУФХ"));
    EXPECT_EQ(ru.size(), 24);
    EXPECT_EQ(ru.last(), QString::fromUtf8("М"));
    EXPECT_EQ(labels(false, 12, "ABCDEFGHIJKLMNOPQRST").last(), "L");

    test::SeededRandom random(2);
    const QList<Circle> cs = place(labels(false, 12, "ABCDEFGHIJKLMNOPQRST"), QSizeF(600, 460), random);
    ASSERT_EQ(cs.size(), 24);
    for (int i = 0; i < cs.size(); ++i) {
        const QPointF p(cs[i].at.x() * 600, cs[i].at.y() * 460);
        EXPECT_TRUE(p.x() >= 40 && p.x() <= 560 && p.y() >= 40 && p.y() <= 420);
        for (int j = 0; j < i; ++j) {
            const QPointF q(cs[j].at.x() * 600, cs[j].at.y() * 460);
            EXPECT_GE(std::hypot(p.x() - q.x(), p.y() - q.y()), 60 - 1e-9) << i << " " << j;
        }
    }
    // A tiny canvas still takes every circle.
    EXPECT_EQ(place(labels(true, 12, ""), QSizeF(100, 100), random).size(), 12);
}

TEST(TrailEngine, OrderErrorsAndScore)
{
    VirtualTime time;
    auto timers = time.makeTimers();
    test::SeededRandom random(3);
    Engine e(*timers, time);
    bool finished = false;
    e.start(place(labels(true, 6, ""), QSizeF(600, 460), random), {}, [&] { finished = true; });
    EXPECT_TRUE(e.tap(0, 0));
    EXPECT_TRUE(e.tap(2, 0)); // 3 while 2 is next
    EXPECT_EQ(e.errors(), 1);
    EXPECT_EQ(e.next(), 1);
    EXPECT_FALSE(e.tap(0, 0)); // done already
    EXPECT_TRUE(e.tap(3, 0));
    EXPECT_EQ(e.errors(), 2);
    time.advance(30000);
    for (int k = 1; k < 6; ++k)
        e.tap(k, time.nowMs());
    EXPECT_TRUE(finished);
    EXPECT_DOUBLE_EQ(e.elapsedSeconds(), 30.0);
    EXPECT_EQ(score(e.elapsedSeconds(), e.errors()), 790);
    EXPECT_EQ(score(200, 0), 0);
}
