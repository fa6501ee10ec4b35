import QtQuick
import Kelvara

// A plain dialog button.
Rectangle {
    id: root
    property string label
    property bool filled: false
    signal clicked()
    width: Math.max(96, text.implicitWidth + 32)
    height: 40
    radius: 12
    color: filled ? Theme.primary : "transparent"
    border.color: filled ? Theme.primary : Theme.border
    Accessible.role: Accessible.Button
    Accessible.name: label
    activeFocusOnTab: true
    Keys.onReturnPressed: root.clicked()
    Text {
        id: text
        anchors.centerIn: parent
        text: root.label
        color: root.filled ? "#ffffff" : Theme.text
        font.pixelSize: 15
        font.weight: Font.DemiBold
    }
    MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: root.clicked() }
}
