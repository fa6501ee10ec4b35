#pragma once
// A block figure of the mental-rotation task as an item.
#include "rotationengine.h"
#include <QColor>
#include <QQuickPaintedItem>

namespace kelvara {

class FigureView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // The cubes as a flat list x, y, z, x, y, z, ….
    Q_PROPERTY(QList<int> cubes READ cubes WRITE setCubes NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
public:
    explicit FigureView(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    QList<int> cubes() const { return m_cubes; }
    void setCubes(const QList<int> &c);
    QColor color() const { return m_color; }
    void setColor(const QColor &c);

signals:
    void changed();

private:
    QList<int> m_cubes;
    QColor m_color = QColor(0x56, 0x14, 0xb0);
};

} // namespace kelvara
