/*
 * Draws the bundled SVG icons through the icon provider and judges the results by their pixels.
 * The pixel tests send an id of the form name/colour through one helper, which checks the reported
 * size and converts the image to a known 32-bit format; a second helper then tallies how much is
 * covered and whether the colour is right. The threaded test bypasses both and compares raw
 * provider images with ones drawn beforehand on a single thread. The last test draws nothing and
 * only matches the catalogue's icon names against the bundled files.
 */
#include "data/catalogue.h"
#include "shell/iconprovider.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>

#include <cstdlib>
#include <ostream>
#include <thread>
#include <vector>

// Readable sizes in failure messages.
void PrintTo(const QSize &size, std::ostream *os) { *os << size.width() << 'x' << size.height(); }

namespace {

// The list is read from the compiled-in resources, so an added icon is tested without being
// registered here. A missing folder yields an empty list rather than an error, which is why tests
// that loop over it check its size first.
QStringList bundledIcons()
{
    QStringList names;
    const QStringList files = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")});
    // Dropping four characters removes the suffix: star.svg becomes star, the name used in ids.
    for (const QString &file : files)
        names << file.chopped(4);
    return names;
}

QImage request(IconProvider &provider, const QString &id, QSize requested = QSize(48, 48))
{
    // A default QSize is -1 x -1 while a null image measures 0 x 0, so a provider that never
    // writes the size fails the check below even if it returns nothing.
    QSize reported;
    QImage image = provider.requestImage(id, &reported, requested);
    EXPECT_EQ(reported, image.size()) << id.toStdString();
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The counts overlap: an opaque pixel is also a visible one, and wrongColour is drawn only from
// pixels of alpha 128 or more. An empty or fully transparent image leaves all four at zero.
struct Coverage {
    int opaque = 0;
    int visible = 0;
    int wrongColour = 0;
    int maxAlpha = 0;
};

// Pixels with enough coverage for un-premultiplying to be exact to +-1 must
// carry the requested colour.
Coverage inspect(const QImage &image, QColor expected)
{
    Coverage c;
    for (int y = 0; y < image.height(); ++y) {
        // Reading a row as QRgb is valid only for 32-bit formats, which request() guarantees by
        // converting.
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            c.maxAlpha = std::max(c.maxAlpha, alpha);
            if (alpha == 0)
                continue;
            ++c.visible;
            if (alpha == 255)
                ++c.opaque;
            // A stored channel may be off by half a step, and un-premultiplying magnifies that by
            // 255/alpha: about 1 at alpha 128, but nearly 13 at alpha 10.
            if (alpha < 128)
                continue;
            const QRgb px = qUnpremultiply(line[x]);
            if (std::abs(qRed(px) - expected.red()) > 1 || std::abs(qGreen(px) - expected.green()) > 1
                || std::abs(qBlue(px) - expected.blue()) > 1)
                ++c.wrongColour;
        }
    }
    return c;
}

int alphaAt(const QImage &image, int x, int y) { return qAlpha(image.pixel(x, y)); }

} // namespace

TEST(IconProvider, EveryBundledIconRendersInTheRequestedColour)
{
    const QStringList names = bundledIcons();
    // Without this an empty folder would let the loops below pass with nothing drawn.
    ASSERT_GT(names.size(), 50);

    IconProvider provider;
    // Both the bare and the URL-encoded colour forms are exercised.
    const std::pair<QString, QColor> colours[] = {
        {QStringLiteral("ffffff"), QColor(0xff, 0xff, 0xff)},
        {QStringLiteral("%23667eea"), QColor(0x66, 0x7e, 0xea)},
    };
    for (const QString &name : names) {
        ASSERT_TRUE(IconProvider::hasIcon(name)) << name.toStdString();
        for (const auto &[text, colour] : colours) {
            // For star the two ids are star/ffffff and star/%23667eea, where %23 is the URL escape
            // of the hash sign.
            const QImage image = request(provider, name + u'/' + text);
            ASSERT_EQ(image.size(), QSize(48, 48)) << name.toStdString();
            const Coverage c = inspect(image, colour);
            EXPECT_GT(c.opaque, 20) << name.toStdString() << " in " << text.toStdString();
            EXPECT_EQ(c.wrongColour, 0) << name.toStdString() << " in " << text.toStdString();
            // A glyph must not flood its whole box.
            EXPECT_LT(c.visible, 48 * 48) << name.toStdString();
        }
    }
}

TEST(IconProvider, OutlineGlyphKeepsItsInteriorEmpty)
{
    IconProvider provider;
    const QImage outline = request(provider, QStringLiteral("eye-outline/ffffff"));
    const QImage filled = request(provider, QStringLiteral("eye/ffffff"));

    // The filled eye has a solid pupil; the outline one only a ring around it.
    int differing = 0;
    // The window is the middle 12 x 12 of a 48 x 48 image, 144 pixels in all. A pixel counts only
    // if it is fully clear in one glyph and fully solid in the other, so blurred edges add
    // nothing.
    for (int y = 18; y < 30; ++y) {
        for (int x = 18; x < 30; ++x) {
            if (alphaAt(outline, x, y) == 0 && alphaAt(filled, x, y) == 255)
                ++differing;
        }
    }
    EXPECT_GT(differing, 20);
    EXPECT_EQ(alphaAt(outline, 24, 24), 0);
    EXPECT_EQ(alphaAt(filled, 24, 24), 255);
}

TEST(IconProvider, UnknownNameGivesTransparentImageOfRequestedSize)
{
    IconProvider provider;
    EXPECT_FALSE(IconProvider::hasIcon(QStringLiteral("no-such-glyph")));
    // A path is not accepted as a name, even one that leads back into the icon folder.
    EXPECT_FALSE(IconProvider::hasIcon(QStringLiteral("../icons/star")));

    // The sides differ so that swapped or squared dimensions would show.
    const QImage image = request(provider, QStringLiteral("no-such-glyph/ffffff"), QSize(40, 24));
    ASSERT_EQ(image.size(), QSize(40, 24));
    EXPECT_EQ(inspect(image, Qt::white).visible, 0);
}

TEST(IconProvider, EncodedAndBareColoursAreTheSame)
{
    // Separate providers so that neither answer comes from the other's cache.
    IconProvider a;
    IconProvider b;
    IconProvider c;
    const QImage encoded = request(a, QStringLiteral("star/%23ffffff"));
    const QImage bare = request(b, QStringLiteral("star/ffffff"));
    const QImage hashed = request(c, QStringLiteral("star/#ffffff"));
    EXPECT_EQ(encoded, bare);
    EXPECT_EQ(encoded, hashed);
    // Equality alone would also hold if all three forms agreed on a wrong colour.
    EXPECT_EQ(inspect(bare, Qt::white).wrongColour, 0);
}

TEST(IconProvider, MissingColourIsBlackAndSizeDefaults)
{
    IconProvider provider;
    // An invalid size stands for no size requested.
    const QImage image = request(provider, QStringLiteral("star"), QSize());
    EXPECT_EQ(image.size(), QSize(64, 64));
    const Coverage c = inspect(image, Qt::black);
    EXPECT_GT(c.opaque, 0);
    EXPECT_EQ(c.wrongColour, 0);

    // One requested side fixes the other through the glyph's aspect ratio.
    EXPECT_EQ(request(provider, QStringLiteral("star"), QSize(32, 0)).size(), QSize(32, 32));
}

TEST(IconProvider, ColourAlphaScalesCoverage)
{
    IconProvider provider;
    // Decoded, the colour is #80ffffff, which Qt reads with alpha first: white at alpha 128.
    const QImage image = request(provider, QStringLiteral("grid/%2380ffffff"));
    const Coverage c = inspect(image, Qt::white);
    EXPECT_EQ(c.opaque, 0);
    EXPECT_NEAR(c.maxAlpha, 0x80, 1);
    EXPECT_EQ(c.wrongColour, 0);
}

TEST(IconProvider, ConcurrentRequestsMatchSerialRendering)
{
    const QStringList names = bundledIcons();
    ASSERT_FALSE(names.isEmpty());

    // More distinct keys than the cache holds, so entries are evicted while
    // other threads read.
    auto idFor = [&](int i) { return names.at(i % names.size()) + QStringLiteral("/667eea"); };
    // Sizes run from 8 to 12 pixels and repeat every five requests, independently of the names, so
    // one icon is asked for in several sizes.
    auto sizeFor = [](int i) { return QSize(8 + i % 5, 8 + i % 5); };
    constexpr int kRequests = 400;

    // Filled completely before any thread starts and only read afterwards, so it needs no lock.
    std::vector<QImage> expected;
    {
        IconProvider serial;
        for (int i = 0; i < kRequests; ++i)
            expected.push_back(serial.requestImage(idFor(i), nullptr, sizeFor(i)));
    }

    IconProvider shared;
    // One slot per thread: no two threads write the same element, and the results are checked on
    // the main thread after joining.
    std::vector<int> mismatches(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int n = 0; n < kRequests; ++n) {
                // 7 and 400 share no factor, so each thread visits every index exactly once, in an
                // order unlike the serial one. The threads start apart, at 0, 101, 202 and 303.
                const int i = (n * 7 + t * 101) % kRequests;
                if (shared.requestImage(idFor(i), nullptr, sizeFor(i)) != expected[i])
                    ++mismatches[t];
            }
        });
    }
    // Joining comes first because the counters are final only then, and destroying a running
    // std::thread ends the program.
    for (auto &thread : threads)
        thread.join();
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

TEST(IconProvider, EveryGlyphTheCatalogueNamesIsBundled)
{
    // Game glyphs, category glyphs and the intro cards' benefit glyphs.
    const QStringList bundled = bundledIcons();
    const auto &c = kelvara::data::Catalogue::builtIn();
    // Misses are collected rather than asserted one by one, so a single run names every absent
    // icon with its owner.
    QStringList missing;
    for (const auto &g : c.games()) {
        if (!bundled.contains(g.icon))
            missing << g.id + ": " + g.icon;
        for (const auto &b : g.benefits)
            if (!bundled.contains(b.icon))
                missing << g.id + ": " + b.icon;
    }
    for (const auto &cat : c.categories())
        if (!bundled.contains(cat.icon))
            missing << cat.id + ": " + cat.icon;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}
