// Spot the difference: the scene's layout, the changes and their
// fall-through, and the tap rules of a round.
#include "../spotengine.h"
#include "support/virtualtime.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::spot;

TEST(SpotScene, LayoutOnThePlan)
{
    // 14 pictures on 440 x 340: 4 columns of 110, 4 rows of 85; size 56,
    // jitter up to 8.5.
    test::SeededRandom random(2);
    const QList<Item> items = layout(kItems, kSceneWidth, kSceneHeight, random);
    ASSERT_EQ(items.size(), 14);
    QSet<int> cells;
    for (const Item &it : items) {
        EXPECT_EQ(it.size, 56);
        EXPECT_EQ(it.rotation, 0);
        const int col = int(it.at.x() / 110), row = int(it.at.y() / 85);
        EXPECT_LE(std::abs(it.at.x() - (col + 0.5) * 110), 8.5 + 1e-9);
        EXPECT_LE(std::abs(it.at.y() - (row + 0.5) * 85), 8.5 + 1e-9);
        cells.insert(row * 4 + col);
        EXPECT_TRUE(it.picture >= 0 && it.picture < kPictures);
    }
    EXPECT_EQ(cells.size(), 14);
}

TEST(SpotScene, ChangesAndAResizeThatWouldOverlap)
{
    test::SeededRandom random(4);
    // Two pictures of 40 px, 50 px apart: growing the first to 56 would
    // overlap ((56 + 40) / 2 + 8 = 56 > 50), so the swap is used instead.
    QList<Item> scene{{3, QPointF(100, 100), 40, 0}, {7, QPointF(150, 100), 40, 0}};
    EXPECT_EQ(change(scene, 0, 1, random), 0);
    EXPECT_NE(scene[0].picture, 3);
    EXPECT_EQ(scene[0].size, 40);
    // Far apart, it grows by 16; a 56-px picture shrinks by 16.
    scene[1].at = QPointF(300, 100);
    EXPECT_EQ(change(scene, 0, 1, random), 1);
    EXPECT_EQ(scene[0].size, 56);
    EXPECT_EQ(change(scene, 0, 1, random), 1);
    EXPECT_EQ(scene[0].size, 40);
    // A turn by 90 or 180.
    EXPECT_EQ(change(scene, 1, 2, random), 2);
    EXPECT_TRUE(scene[1].rotation == 90 || scene[1].rotation == 180);

    for (int k = 2; k <= 5; ++k) {
        const Round r = makeRound(k, random);
        ASSERT_EQ(r.changed.size(), k);
        for (int i = 0; i < kItems; ++i)
            EXPECT_EQ(r.upper[i] == r.lower[i], !r.changed.contains(i)) << i;
    }
}

TEST(SpotEngine, TapsOnTheLowerScene)
{
    VirtualTime time;
    auto timers = time.makeTimers();
    test::SeededRandom random(6);
    Engine e(*timers, time, random);
    e.start(2, {}, {});
    const Round &r = e.current();
    int same = 0;
    while (r.changed.contains(same))
        ++same;
    EXPECT_FALSE(e.tap(QPointF(-200, -200), 0)); // nothing in reach
    EXPECT_EQ(e.errors(), 0);
    EXPECT_TRUE(e.tap(r.lower[same].at, 0));
    EXPECT_EQ(e.errors(), 1);
    const QPointF first = r.lower[r.changed[0]].at, second = r.lower[r.changed[1]].at;
    EXPECT_TRUE(e.tap(first + QPointF(10, 10), 0));
    EXPECT_FALSE(e.tap(first, 0)); // found already
    EXPECT_TRUE(e.tap(second, 0));
    EXPECT_EQ(e.hits(), 2);
    // The 600 ms before the next round: an unchanged picture still errs.
    EXPECT_TRUE(e.tap(r.lower[same].at, 0));
    EXPECT_EQ(e.errors(), 2);
    EXPECT_EQ(e.round(), 1);
    time.advance(600);
    EXPECT_EQ(e.round(), 2);
    EXPECT_TRUE(e.found().isEmpty());
}
