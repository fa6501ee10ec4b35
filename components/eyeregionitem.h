#pragma once
// The eyes test's picture as an item: the eye region of face `face` showing
// mental state `expression`, drawn with QPainter within rounded corners.
#include <QQuickPaintedItem>

namespace kelvara {

class EyeRegion : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int expression READ expression WRITE setExpression NOTIFY changed)
    Q_PROPERTY(int face READ face WRITE setFace NOTIFY changed)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY changed)
public:
    explicit EyeRegion(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    int expression() const { return m_expression; }
    void setExpression(int e);
    int face() const { return m_face; }
    void setFace(int f);
    qreal radius() const { return m_radius; }
    void setRadius(qreal r);

signals:
    void changed();

private:
    int m_expression = 0;
    int m_face = 0;
    qreal m_radius = 0;
};

} // namespace kelvara
