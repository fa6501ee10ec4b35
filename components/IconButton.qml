import QtQuick
import QtQuick.Controls
import Kelvara

// A round icon button (back, close, restart).
AbstractButton {
    id: root
    property string glyph: "arrow-back"
    property color fill: Theme.surface
    property color iconColor: Theme.text
    property real diameter: 44
    property string accessibleName: ""
    focusPolicy: Qt.StrongFocus
    // Space presses a focused button; Enter and Return do too.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    implicitWidth: diameter
    implicitHeight: diameter
    Accessible.name: accessibleName !== "" ? accessibleName : glyph
    onPressed: Sound.hapticTap()

    background: Rectangle {
        radius: width / 2
        color: root.fill
        border.color: root.visualFocus ? Theme.primary : Theme.border
        border.width: root.visualFocus ? 2 : 1
        scale: root.pressed ? 0.92 : (root.hovered ? 1.05 : 1)
        Behavior on scale { SpringAnimation { spring: 5; damping: 0.35 } }
    }
    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: root.glyph
            color: root.iconColor
            size: root.diameter * 0.5
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
