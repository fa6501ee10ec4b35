// The picture of every game in the catalogue: present, drawable by Qt's SVG
// renderer without complaint, colourful, and different from every other one.
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSet>
#include <QStringList>
#include <QSvgRenderer>

#include <algorithm>
#include <utility>

namespace {

QStringList catalogueIds()
{
    QFile file(QStringLiteral(":/data/catalogue.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonArray games = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("games")).toArray();
    QStringList ids;
    for (const QJsonValue &game : games)
        ids << game.toObject().value(QStringLiteral("id")).toString();
    return ids;
}

QString picturePath(const QString &id) { return QStringLiteral(":/images/game_icons/%1.svg").arg(id); }

// An empty image when Qt cannot read the picture.
QImage render(const QString &path, int size)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

struct Census {
    int visible = 0;
    int colours = 0;
};

// Colours are counted in coarse buckets (3 bits a channel) and only when they
// cover a real area, so antialiased edges do not pass for a palette. The pale
// tile behind every picture does not count: a bare tile has no colours.
Census census(const QImage &image)
{
    Census c;
    QHash<int, int> buckets;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            ++c.visible;
            const QRgb px = line[x];
            if (qAlpha(px) < 255 || std::min({qRed(px), qGreen(px), qBlue(px)}) >= 200)
                continue;
            ++buckets[(qRed(px) >> 5) << 6 | (qGreen(px) >> 5) << 3 | (qBlue(px) >> 5)];
        }
    }
    for (int count : std::as_const(buckets))
        c.colours += count >= 12 ? 1 : 0;
    return c;
}

} // namespace

TEST(GameIcons, EveryGameHasAValidColourfulPicture)
{
    const QStringList ids = catalogueIds();
    ASSERT_FALSE(ids.isEmpty()) << "no games read from :/data/catalogue.json";

    kelvara::test::LogCapture log;
    for (const QString &id : ids) {
        const QString path = picturePath(id);
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();

        QSvgRenderer renderer(path);
        EXPECT_TRUE(renderer.isValid()) << path.toStdString();
        EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 256, 256)) << path.toStdString();

        const QImage image = render(path, 64);
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        const Census c = census(image);
        // The rounded tile alone covers most of the square.
        EXPECT_GT(c.visible, 64 * 64 * 3 / 4) << path.toStdString();
        EXPECT_GE(c.colours, 3) << path.toStdString();
    }
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
}

TEST(GameIcons, NoTwoPicturesRenderAlike)
{
    const QStringList ids = catalogueIds();
    ASSERT_GT(ids.size(), 1);

    QList<QImage> images;
    for (const QString &id : ids) {
        images << render(picturePath(id), 32);
        ASSERT_FALSE(images.last().isNull()) << id.toStdString();
    }
    for (qsizetype a = 0; a < images.size(); ++a) {
        for (qsizetype b = a + 1; b < images.size(); ++b)
            EXPECT_NE(images[a], images[b]) << ids[a].toStdString() << " and " << ids[b].toStdString();
    }
}

TEST(GameIcons, EveryBundledPictureBelongsToAGame)
{
    const QStringList ids = catalogueIds();
    const QSet<QString> known(ids.cbegin(), ids.cend());
    const QStringList files = QDir(QStringLiteral(":/images/game_icons")).entryList({QStringLiteral("*.svg")});
    EXPECT_EQ(files.size(), ids.size());
    for (const QString &file : files)
        EXPECT_TRUE(known.contains(file.chopped(4))) << file.toStdString();
}

// The feature pictures (home's warm-up card) follow the game pictures' tile.
TEST(GameIcons, FeaturePicturesAreValidAndColourful)
{
    const QStringList files = QDir(QStringLiteral(":/images/features")).entryList({QStringLiteral("*.svg")});
    ASSERT_TRUE(files.contains(QStringLiteral("warmup.svg"))) << files.join(u' ').toStdString();

    kelvara::test::LogCapture log;
    for (const QString &file : files) {
        const QString path = QStringLiteral(":/images/features/") + file;
        QSvgRenderer renderer(path);
        EXPECT_TRUE(renderer.isValid()) << path.toStdString();
        EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 256, 256)) << path.toStdString();
        const Census c = census(render(path, 64));
        EXPECT_GT(c.visible, 64 * 64 * 3 / 4) << path.toStdString();
        EXPECT_GE(c.colours, 3) << path.toStdString();
    }
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
}
