import QtQuick
import Kelvara

// A pill showing icon, label and value; pops when the value changes.
Item {
    id: root
    property string icon: ""
    property string label: ""
    property var value
    property var colors: ["#3b82f6", "#1d4ed8"]
    property color tint: "#ffffff"
    property bool pop: false
    property bool _shown: false
    implicitHeight: 36
    implicitWidth: row.implicitWidth + 24
    Component.onCompleted: _shown = true
    onValueChanged: if (_shown && pop) popAnim.restart()

    Item {
        id: body
        anchors.fill: parent
        GradientBox { anchors.fill: parent; color1: root.colors[0]; color2: root.colors[1]; radius: height / 2; vertical: true }
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            Icon { name: root.icon; color: root.tint; size: 18; visible: root.icon !== ""; anchors.verticalCenter: parent.verticalCenter }
            Text { text: root.label; color: root.tint; opacity: 0.85; font.pixelSize: 13; anchors.verticalCenter: parent.verticalCenter; visible: root.label !== "" }
            Text { text: root.value === undefined ? "" : String(root.value); color: root.tint; font.pixelSize: 15; font.weight: Font.Bold; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    SequentialAnimation {
        id: popAnim
        NumberAnimation { target: body; property: "scale"; to: 1.16; duration: 110; easing.type: Easing.OutQuad }
        SpringAnimation { target: body; property: "scale"; to: 1; spring: 3; damping: 0.2 }
    }
}
