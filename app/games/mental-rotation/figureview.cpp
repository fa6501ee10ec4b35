/*
 * Keeps a flat cube list and a colour, and repaints whenever a setter really changes one of them.
 * Painting rebuilds the cubes and draws them in the largest square centred in the item.
 */
#include "figureview.h"
#include "figurepainter.h"
#include <algorithm>

namespace kelvara {

FigureView::FigureView(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &FigureView::changed, this, [this] { update(); });
}

void FigureView::setCubes(const QList<int> &c)
{
    if (c != m_cubes) {
        m_cubes = c;
        emit changed();
    }
}

void FigureView::setColor(const QColor &c)
{
    if (c != m_color) {
        m_color = c;
        emit changed();
    }
}

void FigureView::paint(QPainter *painter)
{
    mrot::Figure f;
    // One or two numbers left at the end are dropped: 7 numbers give 2 cubes.
    for (int i = 0; i + 2 < m_cubes.size(); i += 3)
        f.append({m_cubes[i], m_cubes[i + 1], m_cubes[i + 2]});
    const double side = std::min(width(), height());
    painter->translate((width() - side) / 2, (height() - side) / 2);
    mrot::paintFigure(*painter, f, side, m_color);
}

} // namespace kelvara
