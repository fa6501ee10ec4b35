import QtQuick
import QtQuick.Controls
import Kelvara

// A button with a vertical gradient face, a white highlight over the top
// 45 %, a 3 px darker bottom edge and a springy scale.
AbstractButton {
    id: root
    property string label
    property var colors: ["#f857a6", "#ff5858"]
    property string glyph: ""
    property color tint: "#ffffff"
    signal press()
    text: label
    focusPolicy: Qt.StrongFocus
    // Space presses a focused button; Enter and Return do too.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    implicitHeight: 56
    implicitWidth: contentItem.implicitWidth + 48
    opacity: enabled ? 1 : 0.5
    Accessible.name: label
    onClicked: { Sound.hapticTap(); root.press() }

    background: Item {
        scale: root.pressed ? 0.95 : (root.hovered ? 1.04 : 1)
        Behavior on scale { SpringAnimation { spring: 5; damping: 0.3 } }
        GradientBox {
            anchors.fill: parent
            vertical: true
            color1: root.colors[0]
            color2: root.colors[1]
            radius: 16
            highlight: 0.45
            bottomEdge: 3
            borderColor: root.visualFocus ? Qt.rgba(1, 1, 1, 0.9) : "transparent"
            borderWidth: root.visualFocus ? 2 : 0
        }
    }
    contentItem: Item {
        scale: root.background.scale
        implicitWidth: children[0].implicitWidth
        Row {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -1
            spacing: 8
            Icon { name: root.glyph; color: root.tint; size: 22; visible: root.glyph !== ""; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: root.label
                color: root.tint
                font.pixelSize: 17
                font.weight: Font.Bold
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
