import QtQuick
import Kelvara

// A short note of a game's rules on its configuration page.
Rectangle {
    id: root
    property string text
    radius: 18
    color: Theme.surface
    border.color: Theme.border
    border.width: Theme.isDark ? 1 : 0
    implicitHeight: row.implicitHeight + 28
    Row {
        id: row
        x: 16
        y: 14
        width: root.width - 32
        spacing: 10
        Icon { id: icon; name: "information-circle-outline"; size: 22; color: Theme.primary }
        Text {
            width: row.width - icon.width - row.spacing
            text: root.text
            color: Theme.text
            font.pixelSize: 15
            wrapMode: Text.WordWrap
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
