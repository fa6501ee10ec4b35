import QtQuick
import Kelvara

// A rounded surface card with an optional titled header row.
Rectangle {
    id: root
    property string title
    property string icon
    property color iconColor: Theme.primary
    default property alias content: body.data
    property real padding: 18
    radius: 18
    color: Theme.surface
    border.color: Theme.border
    border.width: Theme.isDark ? 1 : 0
    implicitHeight: column.implicitHeight + 2 * padding

    Column {
        id: column
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: 12
        Row {
            visible: root.title !== ""
            spacing: 10
            Icon { name: root.icon; color: root.iconColor; size: 22; visible: root.icon !== "" }
            Text {
                text: root.title
                color: Theme.text
                font.pixelSize: 17
                font.weight: Font.Bold
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Column {
            id: body
            width: parent.width
            spacing: 10
        }
    }
}
