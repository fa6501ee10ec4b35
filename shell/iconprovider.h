#pragma once

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QSet>
#include <QSize>
#include <QString>

// Serves the bundled Ionicons glyphs to QML, recoloured and rasterised on demand:
//   image://icon/<name>            black
//   image://icon/<name>/<colour>   colour as "#rrggbb" / "#aarrggbb", URL-encoded
//                                  ("%23ffffff") or bare ("ffffff")
// The glyph is fitted into Image.sourceSize (64x64 when none is given), keeping
// its aspect ratio. Requests may arrive on the QML image loader thread.
class IconProvider : public QQuickImageProvider {
public:
    IconProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // True when ":/icons/<name>.svg" is bundled.
    static bool hasIcon(const QString &name);

private:
    QMutex m_mutex;
    QCache<QString, QImage> m_cache;
    QSet<QString> m_warnedUnknown;
};
