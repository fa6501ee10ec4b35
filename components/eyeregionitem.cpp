/*
 * Draws one expression of one face on black inside rounded corners; a setter given a new value
 * emits changed(), which schedules the repaint that reads all three properties.
 */
#include "eyeregionitem.h"
#include "eyeregion.h"
#include <QPainter>
#include <QPainterPath>

namespace kelvara {

EyeRegion::EyeRegion(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &EyeRegion::changed, this, [this] { update(); });
}

void EyeRegion::setExpression(int e)
{
    if (e != m_expression) {
        m_expression = e;
        emit changed();
    }
}

void EyeRegion::setFace(int f)
{
    if (f != m_face) {
        m_face = f;
        emit changed();
    }
}

void EyeRegion::setRadius(qreal r)
{
    if (r != m_radius) {
        m_radius = r;
        emit changed();
    }
}

void EyeRegion::paint(QPainter *painter)
{
    const QRectF area = boundingRect();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(area, m_radius, m_radius);
    painter->setClipPath(clip);
    // On black, the picture cropped to fill the item.
    painter->fillRect(area, Qt::black);
    QRectF picture = area;
    // The picture grows in one direction until it covers the item: at 100 x 100 the ratio 1 is
    // below 1.5, so it becomes 150 x 100 and the clip cuts 25 from each side. The max avoids
    // division by a zero height.
    if (area.width() / std::max(1.0, area.height()) < eyes::kAspect)
        picture.setWidth(area.height() * eyes::kAspect);
    else
        picture.setHeight(area.width() / eyes::kAspect);
    picture.moveCenter(area.center());
    eyes::paint(*painter, picture, m_expression, m_face);
}

} // namespace kelvara
