// The picture themes' pictures: twelve per theme, each drawn with content
// at 30 and at 256 px, and none the same after a quarter or half turn (spot
// the difference turns pictures).
#include "core/picturethemes.h"
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

using namespace kelvara;

namespace {
QImage render(QSvgRenderer &svg, int side)
{
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(0, 0, side, side));
    return img;
}

// The mean difference of the alpha and colour channels, 0–1.
double difference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qAlpha(p) - qAlpha(q)) + std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                   + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (4.0 * 255.0 * a.width() * a.height());
}
} // namespace

TEST(PictureThemes, EveryPictureDrawsAndDiffersFromItselfTurned)
{
    ASSERT_EQ(pictures::themes().size(), 8);
    for (const pictures::Theme &t : pictures::themes()) {
        const QStringList urls = pictures::pictureUrls(t.id);
        ASSERT_EQ(urls.size(), pictures::kPicturesPerTheme) << t.id.toStdString();
        for (const QString &url : urls) {
            SCOPED_TRACE(url.toStdString());
            QSvgRenderer svg(url.mid(3)); // drop "qrc"
            ASSERT_TRUE(svg.isValid());
            for (int side : {30, 256}) {
                const QImage img = render(svg, side);
                int opaque = 0;
                for (int y = 0; y < side; ++y)
                    for (int x = 0; x < side; ++x)
                        opaque += qAlpha(img.pixel(x, y)) > 128 ? 1 : 0;
                EXPECT_GT(opaque, side * side / 8) << side;
                EXPECT_LT(opaque, side * side) << side; // a transparent background
            }
            const QImage img = render(svg, 64);
            for (int turn : {90, 180})
                EXPECT_GT(difference(img, img.transformed(QTransform().rotate(turn))), 0.02) << turn;
        }
    }
}
