import QtQuick
import Kelvara

// A button with a vertical gradient face, a white highlight over the top
// 45 %, a 3 px darker bottom edge and a springy scale.
Item {
    id: root
    property string label
    property var colors: ["#f857a6", "#ff5858"]
    property string icon: ""
    property color tint: "#ffffff"
    property bool enabled_: true
    signal press()
    implicitHeight: 56
    implicitWidth: row.implicitWidth + 48
    opacity: enabled_ ? 1 : 0.5
    Accessible.role: Accessible.Button
    Accessible.name: label
    activeFocusOnTab: true
    Keys.onReturnPressed: trigger()
    Keys.onSpacePressed: trigger()
    function trigger() {
        if (!root.enabled_) return
        Kit.hapticTap()
        root.press()
    }

    Item {
        id: face
        anchors.fill: parent
        scale: area.pressed ? 0.95 : (area.containsMouse ? 1.04 : 1)
        Behavior on scale { SpringAnimation { spring: 5; damping: 0.3 } }
        GradientBox {
            anchors.fill: parent
            vertical: true
            color1: root.colors[0]
            color2: root.colors[1]
            radius: 16
            highlight: 0.45
            bottomEdge: 3
            borderColor: root.activeFocus ? Qt.rgba(1, 1, 1, 0.9) : "transparent"
            borderWidth: root.activeFocus ? 2 : 0
        }
        Row {
            id: row
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -1
            spacing: 8
            Icon { name: root.icon; color: root.tint; size: 22; visible: root.icon !== ""; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: root.label
                color: root.tint
                font.pixelSize: 17
                font.weight: Font.Bold
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.trigger()
    }
}
