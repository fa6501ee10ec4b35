import QtQuick
import Kelvara

// A square tile face: vertical gradient, top highlight over 42 %, 3 px
// darker bottom edge.
Item {
    id: root
    property var colors: ["#fbbf24", "#d97706"]
    property real size: 64
    property real radius: 12
    default property alias content: inner.data
    width: size
    height: size
    GradientBox {
        anchors.fill: parent
        vertical: true
        color1: root.colors[0]
        color2: root.colors[1]
        radius: root.radius
        highlight: 0.42
        bottomEdge: 3
    }
    Item { id: inner; anchors.fill: parent; anchors.bottomMargin: 3 }
}
