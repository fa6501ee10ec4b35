import QtQuick
import Kelvara

// A round icon button (back, close, restart).
Item {
    id: root
    property string icon: "arrow-back"
    property color fill: Theme.surface
    property color iconColor: Theme.text
    property real diameter: 44
    property string accessibleName: ""
    signal clicked()
    width: diameter
    height: diameter
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName !== "" ? accessibleName : icon
    activeFocusOnTab: true
    Keys.onReturnPressed: root.clicked()
    Keys.onSpacePressed: root.clicked()

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.fill
        border.color: root.activeFocus ? Theme.primary : Theme.border
        border.width: root.activeFocus ? 2 : 1
        scale: area.pressed ? 0.92 : (area.containsMouse ? 1.05 : 1)
        Behavior on scale { SpringAnimation { spring: 5; damping: 0.35 } }
        Icon {
            anchors.centerIn: parent
            name: root.icon
            color: root.iconColor
            size: root.diameter * 0.5
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: { Kit.hapticTap(); root.clicked() }
    }
}
