#include "gradientbox.h"
#include <QPainter>
#include <QPainterPath>

namespace kelvara {

GradientBox::GradientBox(QQuickItem *parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void GradientBox::paint(QPainter *p)
{
    const QRectF r = boundingRect();
    if (r.isEmpty())
        return;
    p->setRenderHint(QPainter::Antialiasing);
    const qreal radius = std::min(m_radius, std::min(r.width(), r.height()) / 2);
    QPainterPath shape;
    shape.addRoundedRect(r, radius, radius);

    if (m_bottom > 0) {
        // The darker edge shows below the face.
        p->fillPath(shape, m_c2.darker(135));
    }
    QPainterPath face;
    const QRectF faceRect = r.adjusted(0, 0, 0, -m_bottom);
    face.addRoundedRect(faceRect, radius, radius);
    QLinearGradient g(m_vertical ? faceRect.topLeft() : faceRect.topLeft(),
                      m_vertical ? faceRect.bottomLeft() : faceRect.bottomRight());
    g.setColorAt(0, m_c1);
    g.setColorAt(1, m_c2);
    p->fillPath(face, g);
    if (m_highlight > 0) {
        p->save();
        p->setClipPath(face);
        QLinearGradient h(faceRect.topLeft(),
                          QPointF(faceRect.left(), faceRect.top() + faceRect.height() * m_highlight));
        h.setColorAt(0, QColor(255, 255, 255, 90));
        h.setColorAt(1, QColor(255, 255, 255, 0));
        p->fillRect(QRectF(faceRect.left(), faceRect.top(), faceRect.width(), faceRect.height() * m_highlight), h);
        p->restore();
    }
    if (m_borderWidth > 0 && m_border.alpha() > 0) {
        const qreal half = m_borderWidth / 2;
        QPainterPath edge;
        edge.addRoundedRect(r.adjusted(half, half, -half, -half), std::max<qreal>(0, radius - half),
                            std::max<qreal>(0, radius - half));
        p->setPen(QPen(m_border, m_borderWidth));
        p->setBrush(Qt::NoBrush);
        p->drawPath(edge);
    }
}

} // namespace kelvara
