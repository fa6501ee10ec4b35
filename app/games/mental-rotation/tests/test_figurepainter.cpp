// The block figures as drawn: every figure of the library inside its
// square with a margin, its drawing centred, the three face shades and the
// outline where they belong.
#include "../figurepainter.h"
#include <QImage>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::mrot;

// Draws each library figure on a transparent image and measures the painted pixels, so scale,
// centring and shading are checked on the result itself.
TEST(FigurePainter, EveryFigureDrawnCentredInsideItsSquare)
{
    EXPECT_EQ(darkened(QColor("#5614b0"), 0.24), QColor(25, 0, 115));
    // round(255 · 0.62) = 158: 219 − 158 = 61, 214 − 158 = 56, and 92 − 158 is clamped to 0.
    EXPECT_EQ(darkened(QColor("#dbd65c"), 0.62), QColor(61, 56, 0));
    const QColor colour("#dbd65c");
    for (int i = 0; i < library().size(); ++i) {
        SCOPED_TRACE(i + 1);
        const int side = 110;
        QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        paintFigure(p, library()[i], side, colour);
        p.end();
        // The limits start inverted, so a blank image leaves maxX at −1 and fails the assertion
        // after the loops.
        int minX = side, maxX = -1, minY = side, maxY = -1;
        bool top = false, front = false, sideFace = false;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QRgb px = img.pixel(x, y);
                if (qAlpha(px) == 0)
                    continue;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
                const QColor c = QColor::fromRgb(px);
                // Exact matches come from the inside of a face; pixels blended at the outline
                // don't count.
                top |= c == colour;
                front |= c == darkened(colour, 0.24);
                sideFace |= c == darkened(colour, 0.44);
            }
        ASSERT_GE(maxX, 0);
        EXPECT_TRUE(top && front && sideFace);
        // Together these four ask for 3 clear pixels along each edge.
        EXPECT_GT(minX, 2);
        EXPECT_GT(minY, 2);
        EXPECT_LT(maxX, side - 3);
        EXPECT_LT(maxY, side - 3);
        // The tolerance covers the outline and pixel rounding; even a full square has its middle
        // at 54.5, not 55.
        EXPECT_NEAR((minX + maxX) / 2.0, side / 2.0, 3);
        EXPECT_NEAR((minY + maxY) / 2.0, side / 2.0, 3);
    }
}
