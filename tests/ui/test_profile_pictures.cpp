// The badge of every training profile and the nine word-mark logos: present,
// drawable by Qt's SVG renderer without complaint, of the intended size, and
// not blank when drawn small or large.
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>

#include <array>

namespace {

// Each id is also the file name of its badge, so the order matters only for labelling the pairs
// compared below.
const QStringList kProfileIds = {
    QStringLiteral("tavrel"), QStringLiteral("chess"),    QStringLiteral("kids"),    QStringLiteral("velnora"),
    QStringLiteral("nzt48"),  QStringLiteral("free"),     QStringLiteral("drivers"), QStringLiteral("seniors"),
    QStringLiteral("execs"),  QStringLiteral("students"), QStringLiteral("women"),   QStringLiteral("polyglot"),
};

// The position is the logo's number: 592 is the width of logo_0.svg, 288 that of logo_1.svg. A
// logo added or resized needs its entry here.
constexpr std::array<int, 9> kLogoWidths = {592, 288, 655, 666, 886, 345, 305, 783, 702};
constexpr int kLogoHeight = 150;

QString badgePath(const QString &id) { return QStringLiteral(":/images/profile_badges/%1.svg").arg(id); }
QString logoPath(int index) { return QStringLiteral(":/images/logos/logo_%1.svg").arg(index); }

// An empty image when Qt cannot read the picture.
QImage render(const QString &path, const QSize &size)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; without the fill, stray values would count as drawn
    // pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // With no target rectangle given, the picture is scaled to fill the whole image, so one file
    // serves every size.
    renderer.render(&painter);
    // The painter still refers to the image, so painting ends before the image is handed out.
    painter.end();
    return image;
}

// Pixels with any opacity inside the given rectangle.
int opaquePixels(const QImage &image, const QRect &area)
{
    int count = 0;
    // Clipping keeps the row reads inside the image. If nothing overlaps, the rectangle is empty
    // and the count stays 0. QRect's bottom and right are inclusive, hence the <= in both loops.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            count += qAlpha(line[x]) > 0 ? 1 : 0;
    }
    return count;
}

} // namespace

TEST(ProfilePictures, EveryProfileHasABadge)
{
    // Created before the first picture is loaded, so that complaints from both parsing and drawing
    // are caught by the check at the end.
    kelvara::test::LogCapture log;
    for (const QString &id : kProfileIds) {
        const QString path = badgePath(id);
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();

        QSvgRenderer renderer(path);
        EXPECT_TRUE(renderer.isValid()) << path.toStdString();
        EXPECT_EQ(renderer.defaultSize(), QSize(256, 256)) << path.toStdString();

        for (int size : {64, 512}) {
            const QImage image = render(path, QSize(size, size));
            ASSERT_FALSE(image.isNull()) << path.toStdString() << " at " << size;
            // The middle half of the square lies within the badge, so it is
            // drawn over completely.
            const QRect centre(size / 4, size / 4, size / 2, size / 2);
            // At size 64 the area starts at 16,16 and is 32 x 32, so all 1024 pixels must have
            // some opacity.
            EXPECT_EQ(opaquePixels(image, centre), centre.width() * centre.height())
                << path.toStdString() << " at " << size;
        }
    }
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
}

TEST(ProfilePictures, NoTwoBadgesRenderAlike)
{
    QList<QImage> images;
    for (const QString &id : kProfileIds) {
        images << render(badgePath(id), QSize(32, 32));
        // Two unreadable badges would both be null images, so this stops the test before they are
        // compared.
        ASSERT_FALSE(images.last().isNull()) << id.toStdString();
    }
    // Starting at a + 1 compares each pair once and never a badge with itself: 66 comparisons for
    // twelve ids.
    for (qsizetype a = 0; a < images.size(); ++a) {
        for (qsizetype b = a + 1; b < images.size(); ++b)
            EXPECT_NE(images[a], images[b]) << kProfileIds[a].toStdString() << " and " << kProfileIds[b].toStdString();
    }
}

TEST(ProfilePictures, EveryLogoHasItsSizeAndIsDrawn)
{
    kelvara::test::LogCapture log;
    for (int i = 0; i < int(kLogoWidths.size()); ++i) {
        const QString path = logoPath(i);
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();

        QSvgRenderer renderer(path);
        EXPECT_TRUE(renderer.isValid()) << path.toStdString();
        // The size the file declares itself, not the size it is drawn at below.
        EXPECT_EQ(renderer.defaultSize(), QSize(kLogoWidths[i], kLogoHeight)) << path.toStdString();

        const QSize size(kLogoWidths[i], kLogoHeight);
        const QImage image = render(path, size);
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        // The letters cover a real share of the picture.
        const int drawn = opaquePixels(image, image.rect());
        // At least a twentieth must be drawn: for logo_0, more than 4440 of its 88800 pixels.
        EXPECT_GT(drawn, size.width() * size.height() / 20) << path.toStdString();
        // QSize division rounds, so 592 x 150 becomes 148 x 38. At this scale thin strokes fade,
        // so one visible pixel is enough.
        const QImage small = render(path, size / 4);
        ASSERT_FALSE(small.isNull()) << path.toStdString();
        EXPECT_GT(opaquePixels(small, small.rect()), 0) << path.toStdString();
    }
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
}
