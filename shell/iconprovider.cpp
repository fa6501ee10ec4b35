/*
 * Turns an id of the form name/colour into a tinted bitmap of a bundled SVG. requestImage() splits
 * the id, parses the colour, and looks for a finished image in the cache before it renders one
 * with the SVG's shape as alpha. An unknown or unreadable icon gives a transparent image, never a
 * null one, so the caller always has a size to lay out. One mutex guards the cache and the set of
 * names already warned about, while rendering runs outside it.
 */
#include "iconprovider.h"

#include <QColor>
#include <QFile>
#include <QMutexLocker>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>
#include <QtGlobal>

namespace {

constexpr int kDefaultExtent = 64;
constexpr int kMaxExtent = 4096;
// Every entry is inserted with QCache's default cost of 1, so this limits the number of images,
// not their bytes.
constexpr int kCacheEntries = 256;

QString iconPath(const QString &name) { return QStringLiteral(":/icons/") + name + QStringLiteral(".svg"); }

// True for empty text too; parseColour() has dealt with that case before it asks.
bool isHexDigits(QStringView text)
{
    for (QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    }
    return true;
}

// Accepts "", "#rrggbb", "%23rrggbb", "rrggbb" and the #aarrggbb / #rgb forms,
// plus SVG colour keywords ("white"). Anything else falls back to black.
QColor parseColour(const QString &raw)
{
    QString text = QUrl::fromPercentEncoding(raw.toUtf8()).trimmed();
    if (text.isEmpty())
        return QColor(Qt::black);
    // Hex digits alone are read as a hex colour, so "ffffff" becomes "#ffffff", while "white" has
    // other letters and stays a keyword.
    if (!text.startsWith(u'#') && isHexDigits(text))
        text.prepend(u'#');
    const QColor colour = QColor::fromString(text);
    if (!colour.isValid()) {
        qWarning("Invalid icon colour: %s", qPrintable(raw));
        return QColor(Qt::black);
    }
    return colour;
}

int clampExtent(int v) { return qBound(1, v, kMaxExtent); }

// Size of the output image: the drawing's natural size fitted into the
// requested box, keeping the aspect ratio. A single requested dimension fixes
// that side; none gives the default box.
QSize targetSize(const QSize &natural, const QSize &requested)
{
    // A drawing without a natural size counts as square, which also keeps the divisions below from
    // dividing by zero.
    const QSize base = natural.isEmpty() ? QSize(1, 1) : natural;
    const int w = requested.width();
    const int h = requested.height();
    QSize out;
    // A 512x256 drawing in a 100x100 box gives 100x50; with only the width 100 asked for, the
    // height is 100 x 256 / 512 = 50.
    if (w > 0 && h > 0)
        out = base.scaled(w, h, Qt::KeepAspectRatio);
    else if (w > 0)
        out = QSize(w, qRound(qreal(w) * base.height() / base.width()));
    else if (h > 0)
        out = QSize(qRound(qreal(h) * base.width() / base.height()), h);
    else
        out = base.scaled(kDefaultExtent, kDefaultExtent, Qt::KeepAspectRatio);
    // The lower bound matters for thin drawings: 1000x1 fitted into 64x64 comes out as 64x0 and is
    // raised to 64x1.
    return QSize(clampExtent(out.width()), clampExtent(out.height()));
}

// Transparent placeholder for names that are not bundled: exactly the
// requested box, square when only one side is given.
QSize blankSize(const QSize &requested)
{
    const int w = requested.width() > 0 ? requested.width() : requested.height();
    const int h = requested.height() > 0 ? requested.height() : requested.width();
    if (w <= 0)
        return QSize(kDefaultExtent, kDefaultExtent);
    return QSize(clampExtent(w), clampExtent(h));
}

QImage renderTinted(QSvgRenderer &renderer, const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // Keep the glyph's coverage as alpha, replace its colour. The colour's own
    // alpha multiplies into the coverage.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    painter.end();
    return image;
}

} // namespace

IconProvider::IconProvider() : QQuickImageProvider(QQuickImageProvider::Image), m_cache(kCacheEntries) {}

bool IconProvider::hasIcon(const QString &name)
{
    // The name must be a single file in the icon folder, so separators and a leading dot are
    // turned down before a path is built from it.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.'))
        return false;
    return QFile::exists(iconPath(name));
}

QImage IconProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // Everything after the first slash is the colour: "heart/ff0000" gives "heart" and "ff0000".
    // Without a slash the colour text is empty, which means black.
    const qsizetype slash = id.indexOf(u'/');
    const QString name = slash < 0 ? id : id.left(slash);
    const QString colourText = slash < 0 ? QString() : id.mid(slash + 1);
    const QColor colour = parseColour(colourText);

    QImage result;
    if (!hasIcon(name)) {
        {
            QMutexLocker lock(&m_mutex);
            if (!m_warnedUnknown.contains(name)) {
                m_warnedUnknown.insert(name);
                qWarning("Unknown icon: %s", qPrintable(name));
            }
        }
        result = QImage(blankSize(requestedSize), QImage::Format_ARGB32_Premultiplied);
        result.fill(Qt::transparent);
    } else {
        // The parsed colour goes into the key, so "%23ffffff" and "ffffff" share an entry. The
        // requested size is used rather than the fitted one, so a hit needs no SVG to be opened.
        const QString key = name + u'|' + colour.name(QColor::HexArgb) + u'|' + QString::number(requestedSize.width())
                            + u'x' + QString::number(requestedSize.height());
        {
            QMutexLocker lock(&m_mutex);
            // Copied while the lock is held, because an insert on another thread may evict and
            // delete the cached object. The copy shares its pixels and is cheap.
            if (const QImage *cached = m_cache.object(key))
                result = *cached;
        }
        // Two threads may both miss and render the same icon; the later insert then replaces an
        // equal image.
        if (result.isNull()) {
            QSvgRenderer renderer(iconPath(name));
            if (renderer.isValid()) {
                result = renderTinted(renderer, targetSize(renderer.defaultSize(), requestedSize), colour);
            } else {
                qWarning("Unreadable icon: %s", qPrintable(name));
                // The blank image is cached like a good one, so the file is not parsed again while
                // the entry lasts.
                result = QImage(blankSize(requestedSize), QImage::Format_ARGB32_Premultiplied);
                result.fill(Qt::transparent);
            }
            QMutexLocker lock(&m_mutex);
            // The cache owns the new image from here on and may delete it at once or later, so
            // only the local copy is used afterwards.
            m_cache.insert(key, new QImage(result));
        }
    }

    if (size)
        *size = result.size();
    return result;
}
