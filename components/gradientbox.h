#pragma once
// A rounded box painted with a two-colour gradient, diagonal (top left to
// bottom right) or vertical, optionally with a white top highlight and a
// darker bottom edge. Painted with QPainter so it looks the same under
// every scene graph backend.
#include <QColor>
#include <QQuickPaintedItem>

namespace kelvara {

class GradientBox : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color1 READ color1 WRITE setColor1 NOTIFY changed)
    Q_PROPERTY(QColor color2 READ color2 WRITE setColor2 NOTIFY changed)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY changed)
    Q_PROPERTY(bool vertical READ vertical WRITE setVertical NOTIFY changed)
    Q_PROPERTY(qreal highlight READ highlight WRITE setHighlight NOTIFY changed)
    Q_PROPERTY(qreal bottomEdge READ bottomEdge WRITE setBottomEdge NOTIFY changed)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY changed)
    Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY changed)
public:
    explicit GradientBox(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    QColor color1() const { return m_c1; }
    void setColor1(const QColor &c) { set(m_c1, c); }
    QColor color2() const { return m_c2; }
    void setColor2(const QColor &c) { set(m_c2, c); }
    qreal radius() const { return m_radius; }
    void setRadius(qreal r) { set(m_radius, r); }
    bool vertical() const { return m_vertical; }
    void setVertical(bool v) { set(m_vertical, v); }
    // Fraction of the height covered by a white highlight at the top (0: none).
    qreal highlight() const { return m_highlight; }
    void setHighlight(qreal h) { set(m_highlight, h); }
    // Height in px of a darker band along the bottom edge (0: none).
    qreal bottomEdge() const { return m_bottom; }
    void setBottomEdge(qreal b) { set(m_bottom, b); }
    QColor borderColor() const { return m_border; }
    void setBorderColor(const QColor &c) { set(m_border, c); }
    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal w) { set(m_borderWidth, w); }

signals:
    void changed();

private:
    template <typename T> void set(T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        emit changed();
        update();
    }
    QColor m_c1 = QColor("#667eea");
    QColor m_c2 = QColor("#764ba2");
    qreal m_radius = 0;
    bool m_vertical = false;
    qreal m_highlight = 0;
    qreal m_bottom = 0;
    QColor m_border = Qt::transparent;
    qreal m_borderWidth = 0;
};

} // namespace kelvara
