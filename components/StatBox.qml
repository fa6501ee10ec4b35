import QtQuick
import Kelvara

// A small labelled figure of a play's status row.
Rectangle {
    id: root
    property string label
    property string value
    property color valueColor: Theme.text
    height: 72
    radius: 16
    color: Theme.surface
    border.color: Theme.border
    border.width: Theme.isDark ? 1 : 0
    Column {
        anchors.centerIn: parent
        width: parent.width - 16
        spacing: 2
        Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: root.label; color: Theme.textSecondary; font.pixelSize: 13; elide: Text.ElideRight }
        Text {
            objectName: root.objectName + "Value"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.value
            color: root.valueColor
            font.pixelSize: 26
            font.weight: Font.Bold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
    }
}
