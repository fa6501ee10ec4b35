/*
 * Paints the chart from a list of domain maps: the setters store their value and ask for a
 * repaint, and paint() scales the painter once so that everything after it works in fixed 320-unit
 * coordinates. Spokes, vertices and labels all take their angle from onCircle(), which keeps them
 * lined up for the same index and count. The layers go from back to front, rings, spokes, polygon,
 * dots and labels, so their order decides what covers what.
 */
#include "radarchart.h"
#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>
#include <cmath>

namespace kelvara {

namespace {
constexpr double kCentre = 160, kRadius = 110;
constexpr double kLabelRoom = 50; // beyond the square, on each side
QColor levelColour(const QString &level)
{
    if (level == QLatin1String("weak"))
        return QColor(0xf4, 0x3f, 0x5e);
    if (level == QLatin1String("strong"))
        return QColor(0x22, 0xc5, 0x5e);
    // Any other level, an empty one included, gets amber.
    return QColor(0xfb, 0xbf, 0x24);
}
QPointF onCircle(int i, int n, double r)
{
    // The quarter turn back puts index 0 at the top, and since y grows downwards, growing angles
    // run clockwise: i = 1 of n = 4 gives a = 0, the point (160 + r, 160). The max() avoids a
    // division by zero when n is 0.
    const double a = -M_PI / 2 + 2 * M_PI * i / std::max(1, n);
    return {kCentre + r * std::cos(a), kCentre + r * std::sin(a)};
}
} // namespace

// Linear from the centre: z = 1 gives 3/4 of the radius, 82.5 units.
QPointF radarPoint(int i, int n, double z) { return onCircle(i, n, kRadius * std::clamp((z + 2) / 4, 0.0, 1.0)); }

QString radarLabel(const QString &label)
{
    // Steps over at most 12 grapheme boundaries; a label that runs out sooner is returned whole.
    // The position counts UTF-16 units, as left() does, so the cut falls on a boundary.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, label);
    for (int count = 0; count < 12; ++count)
        if (graphemes.toNextBoundary() < 0)
            return label;
    return label.left(int(graphemes.position()));
}

RadarChart::RadarChart(QQuickItem *parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void RadarChart::setDomains(const QVariantList &d)
{
    m_domains = d;
    emit changed();
    update();
}

void RadarChart::setDark(bool d)
{
    if (m_dark == d)
        return;
    m_dark = d;
    emit changed();
    update();
}

void RadarChart::paint(QPainter *p)
{
    // The 320-unit square fills the height; the width keeps room for the
    // side labels as well.
    const double scale = std::min(height() / 320.0, width() / (320.0 + 2 * kLabelRoom));
    p->setRenderHint(QPainter::Antialiasing);
    // The shift is in item pixels, so it must come before the scaling. An item of 840 × 320 has
    // scale 1 and moves the square 260 to the right.
    p->translate((width() - 320 * scale) / 2, (height() - 320 * scale) / 2);
    p->scale(scale, scale);
    const int n = int(m_domains.size());
    const QColor grid = m_dark ? QColor(0x3a, 0x3a, 0x5e) : QColor(0x1e, 0x1e, 0x3a);
    // Rings at z = −2 … 2; the z = 0 ring solid gold.
    for (int z = -2; z <= 2; ++z) {
        // z = −2 gives radius 0, so that ring shrinks to the centre; z = 0 gives 55.
        const double r = kRadius * (z + 2) / 4.0;
        QPen pen(z == 0 ? QColor(0xfb, 0xbf, 0x24) : grid, z == 0 ? 1.5 : 0.5);
        if (z != 0)
            pen.setDashPattern({3 / 0.5, 3 / 0.5});
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        p->drawEllipse(QPointF(kCentre, kCentre), r, r);
    }
    p->setPen(QPen(grid, 0.5));
    for (int i = 0; i < n; ++i)
        p->drawLine(QPointF(kCentre, kCentre), onCircle(i, n, kRadius));
    // The polygon of the measured domains.
    QPolygonF polygon;
    // Unmeasured domains are left out but still count in i and n, so the other vertices stay on
    // their own spokes and the outline joins them across the gap.
    for (int i = 0; i < n; ++i) {
        const QVariantMap d = m_domains[i].toMap();
        if (d.value(QStringLiteral("measured")).toBool())
            polygon << radarPoint(i, n, d.value(QStringLiteral("z")).toDouble());
    }
    if (polygon.size() >= 2) {
        p->setPen(QPen(QColor(0x7c, 0x3a, 0xed), 2));
        p->setBrush(QColor(124, 58, 237, 64));
        p->drawPolygon(polygon);
    }
    for (int i = 0; i < n; ++i) {
        const QVariantMap d = m_domains[i].toMap();
        if (!d.value(QStringLiteral("measured")).toBool())
            continue;
        p->setPen(QPen(Qt::white, 1.5));
        p->setBrush(levelColour(d.value(QStringLiteral("level")).toString()));
        p->drawEllipse(radarPoint(i, n, d.value(QStringLiteral("z")).toDouble()), 4, 4);
    }
    QFont font = p->font();
    font.setPixelSize(9);
    p->setFont(font);
    for (int i = 0; i < n; ++i) {
        const QVariantMap d = m_domains[i].toMap();
        const QString label = radarLabel(d.value(QStringLiteral("label")).toString());
        // 18 units outside the outer ring.
        const QPointF at = onCircle(i, n, 128);
        p->setPen(d.value(QStringLiteral("measured")).toBool() ? QColor(0x94, 0xa3, 0xb8)
                                                               : QColor(0x94, 0xa3, 0xb8, 110));
        // Labels on the sides run outwards from their point, so that a long
        // one does not cover the spoke's dot; those near the top and bottom
        // are centred on it.
        const double dx = at.x() - kCentre;
        if (dx > 40)
            p->drawText(QRectF(at.x() - 6, at.y() - 8, 160, 16), Qt::AlignLeft | Qt::AlignVCenter, label);
        else if (dx < -40)
            p->drawText(QRectF(at.x() - 154, at.y() - 8, 160, 16), Qt::AlignRight | Qt::AlignVCenter, label);
        else
            p->drawText(QRectF(at.x() - 80, at.y() - 8, 160, 16), Qt::AlignCenter, label);
    }
}

} // namespace kelvara
