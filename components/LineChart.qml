pragma ComponentBehavior: Bound
import QtQuick
import Kelvara

// A game's measure over time: one point per session at its date, joined by
// a line, with the value range on the left and dates along the bottom.
Item {
    id: chart
    // [{t: ms since the epoch, v}], oldest first.
    property var points: []
    property real minValue: 0
    property real maxValue: 1
    property color lineColor: Theme.primary
    property string locale: I18n.language
    readonly property real padLeft: 44
    readonly property real padBottom: 28
    implicitHeight: 240

    readonly property real t0: points.length ? points[0].t : 0
    readonly property real t1: points.length ? points[points.length - 1].t : 1
    readonly property real lo: minValue === maxValue ? minValue - 1 : minValue
    readonly property real hi: minValue === maxValue ? maxValue + 1 : maxValue

    function xOf(t) {
        const w = width - padLeft - 12
        return padLeft + (t1 === t0 ? w / 2 : (t - t0) / (t1 - t0) * w)
    }
    function yOf(v) {
        const h = height - padBottom - 10
        return 10 + (1 - (v - lo) / (hi - lo)) * h
    }
    function dateText(t) {
        return new Date(t).toLocaleDateString(Qt.locale(chart.locale), Locale.ShortFormat)
    }
    function number(v) {
        return Math.abs(v) >= 100 ? Math.round(v).toString() : (Math.round(v * 10) / 10).toString()
    }

    onPointsChanged: canvas.requestPaint()
    onWidthChanged: canvas.requestPaint()
    onHeightChanged: canvas.requestPaint()
    onLineColorChanged: canvas.requestPaint()

    Canvas {
        id: canvas
        anchors.fill: parent
        renderStrategy: Canvas.Cooperative
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const pts = chart.points
            // Grid: four horizontal lines.
            ctx.strokeStyle = Theme.border
            ctx.lineWidth = 1
            for (let i = 0; i <= 3; ++i) {
                const y = Math.round(chart.yOf(chart.lo + (chart.hi - chart.lo) * i / 3)) + 0.5
                ctx.beginPath()
                ctx.moveTo(chart.padLeft, y)
                ctx.lineTo(chart.width - 12, y)
                ctx.stroke()
            }
            if (!pts.length)
                return
            // The area under the line, then the line and the points.
            const base = chart.yOf(chart.lo)
            ctx.beginPath()
            ctx.moveTo(chart.xOf(pts[0].t), base)
            for (let p of pts)
                ctx.lineTo(chart.xOf(p.t), chart.yOf(p.v))
            ctx.lineTo(chart.xOf(pts[pts.length - 1].t), base)
            ctx.closePath()
            ctx.fillStyle = Qt.rgba(chart.lineColor.r, chart.lineColor.g, chart.lineColor.b, 0.14)
            ctx.fill()
            ctx.beginPath()
            for (let i = 0; i < pts.length; ++i) {
                const x = chart.xOf(pts[i].t), y = chart.yOf(pts[i].v)
                if (i === 0) ctx.moveTo(x, y)
                else ctx.lineTo(x, y)
            }
            ctx.strokeStyle = chart.lineColor
            ctx.lineWidth = 2.5
            ctx.lineJoin = "round"
            ctx.stroke()
            const r = pts.length > 120 ? 1.5 : 3.5
            ctx.fillStyle = chart.lineColor
            for (let p of pts) {
                ctx.beginPath()
                ctx.arc(chart.xOf(p.t), chart.yOf(p.v), r, 0, 2 * Math.PI)
                ctx.fill()
            }
        }
    }
    // Values at the top and bottom of the range.
    Text { x: 0; width: chart.padLeft - 8; horizontalAlignment: Text.AlignRight; y: chart.yOf(chart.hi) - height / 2; text: chart.number(chart.hi); color: Theme.textSecondary; font.pixelSize: 11 }
    Text { x: 0; width: chart.padLeft - 8; horizontalAlignment: Text.AlignRight; y: chart.yOf(chart.lo) - height / 2; text: chart.number(chart.lo); color: Theme.textSecondary; font.pixelSize: 11 }
    // Dates: the first, the middle and the last session's.
    Repeater {
        model: chart.points.length ? (chart.t1 > chart.t0 ? [chart.t0, (chart.t0 + chart.t1) / 2, chart.t1] : [chart.t0]) : []
        delegate: Text {
            required property real modelData
            required property int index
            y: chart.height - chart.padBottom + 8
            x: Math.max(chart.padLeft, Math.min(chart.width - width - 4, chart.xOf(modelData) - width / 2))
            text: chart.dateText(modelData)
            color: Theme.textSecondary
            font.pixelSize: 11
        }
    }
}
