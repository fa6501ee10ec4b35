/*
 * Turns a list of unit cubes into a shaded drawing in a square. The figure is first shifted to the
 * zero corner, its extents then set the scale and its projected corners set the origin, so neither
 * depends on where the cubes lay. The cubes are painted from far to near, later ones covering
 * earlier ones.
 */
#include "figurepainter.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvara::mrot {

QColor darkened(const QColor &c, double f)
{
    // For f = 0.24, d is round(61.2) = 61, so #5614b0 (86, 20, 176) becomes (25, 0, 115). Alpha is
    // kept.
    const int d = int(std::lround(255 * f));
    return QColor(std::max(0, c.red() - d), std::max(0, c.green() - d), std::max(0, c.blue() - d), c.alpha());
}

void paintFigure(QPainter &painter, const Figure &figure, double side, const QColor &colour)
{
    const Figure f = normalised(figure);
    if (f.isEmpty())
        return;
    int ex = 0, ey = 0, ez = 0;
    for (const Cube &c : f) {
        ex = std::max(ex, c.x + 1);
        ey = std::max(ey, c.y + 1);
        ez = std::max(ez, c.z + 1);
    }
    const double cos30 = std::cos(std::numbers::pi / 6);
    // Extents 3, 2, 1 give max(4, 2 + 1.2) = 4, so u = side / 5.6. The factor 1.4 leaves the
    // margin: the cubes' drawing takes up at most about 62% of the side in width and 86% in
    // height.
    const double u = side / (1.4 * std::max(double(ex + ez), ey + 0.3 * (ex + ez)));
    // The projection's scale is the one above; its origin puts the middle
    // of the cubes' drawing at the middle of the square.
    const auto project = [&](double x, double y, double z) {
        return QPointF((x - z) * cos30 * u, (0.5 * x - y + 0.5 * z) * u);
    };
    QPolygonF corners;
    for (const Cube &c : f)
        for (int dx = 0; dx <= 1; ++dx)
            for (int dy = 0; dy <= 1; ++dy)
                for (int dz = 0; dz <= 1; ++dz)
                    corners.append(project(c.x + dx, c.y + dy, c.z + dz));
    const QPointF origin = QPointF(side / 2, side / 2) - corners.boundingRect().center();
    const auto at = [&](double x, double y, double z) { return origin + project(x, y, z); };
    Figure order = f;
    // The projection sends (1, 1, 1) to a single point, so a larger coordinate sum is nearer the
    // viewer and must be painted later. Cubes of equal sum don't overlap, so their order is free.
    std::stable_sort(order.begin(), order.end(),
                     [](const Cube &a, const Cube &b) { return a.x + a.y + a.z < b.x + b.y + b.z; });
    QPen pen(darkened(colour, 0.62), 1.5);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Cube &c : order) {
        const double x = c.x, y = c.y, z = c.z;
        const QPolygonF zFace{at(x, y, z + 1), at(x + 1, y, z + 1), at(x + 1, y + 1, z + 1), at(x, y + 1, z + 1)};
        const QPolygonF xFace{at(x + 1, y, z), at(x + 1, y + 1, z), at(x + 1, y + 1, z + 1), at(x + 1, y, z + 1)};
        const QPolygonF top{at(x, y + 1, z), at(x + 1, y + 1, z), at(x + 1, y + 1, z + 1), at(x, y + 1, z + 1)};
        painter.setBrush(darkened(colour, 0.24));
        painter.drawPolygon(zFace);
        painter.setBrush(darkened(colour, 0.44));
        painter.drawPolygon(xFace);
        painter.setBrush(colour);
        painter.drawPolygon(top);
    }
}

} // namespace kelvara::mrot
