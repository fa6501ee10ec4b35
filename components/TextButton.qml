import QtQuick
import QtQuick.Controls
import Kelvara

// A plain dialog button.
AbstractButton {
    id: root
    property bool filled: false
    property color textColor: root.filled ? "#ffffff" : Theme.text
    focusPolicy: Qt.StrongFocus
    // Space presses a focused button; Enter and Return do too.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    implicitWidth: Math.max(96, contentItem.implicitWidth + 32)
    implicitHeight: 40
    background: Rectangle {
        radius: 12
        color: root.filled ? Theme.primary : "transparent"
        border.color: root.visualFocus ? Theme.text : (root.filled ? Theme.primary : Theme.border)
    }
    contentItem: Text {
        text: root.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: root.textColor
        font.pixelSize: 15
        font.weight: Font.DemiBold
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
