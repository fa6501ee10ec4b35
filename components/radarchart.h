#pragma once
// The assessment's radar chart, painted with QPainter: five rings at
// z = −2 … 2 (z = 0 solid gold), a spoke and a label per domain, the polygon
// of the measured z-scores and a dot coloured by level at each vertex. The
// geometry is that of a 320 × 320 chart scaled to the item and centred in
// it, with room for the side labels beside it; domains not measured have a
// label but no vertex.
#include <QPointF>
#include <QQuickPaintedItem>
#include <QVariantList>

namespace kelvara {

// The point of domain i of n for a z-score, on a chart of radius 110
// centred at (160, 160): the first domain straight up, then clockwise;
// z ≤ −2 at the centre, z ≥ 2 on the outer ring.
QPointF radarPoint(int i, int n, double z);

// A domain's label as the chart shows it: its first 12 characters as the
// reader sees them (a Devanagari syllable or an emoji is one, never split).
QString radarLabel(const QString &label);

class RadarChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // Per domain: {label, measured, z, level}.
    Q_PROPERTY(QVariantList domains READ domains WRITE setDomains NOTIFY changed)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)
public:
    explicit RadarChart(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;
    QVariantList domains() const { return m_domains; }
    void setDomains(const QVariantList &d);
    bool dark() const { return m_dark; }
    void setDark(bool d);

signals:
    void changed();

private:
    QVariantList m_domains;
    bool m_dark = false;
};

} // namespace kelvara
