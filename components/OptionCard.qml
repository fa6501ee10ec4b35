import QtQuick
import Kelvara

// One option of a configuration screen: a label and a row of choices.
Rectangle {
    id: root
    property string label
    property string note: ""
    property bool noteItalic: false
    default property alias choices: flow.data
    radius: 18
    color: Theme.surface
    border.color: Theme.border
    border.width: Theme.isDark ? 1 : 0
    implicitHeight: column.implicitHeight + 32
    Column {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 12
        Text { text: root.label; color: Theme.textSecondary; font.pixelSize: 14; font.weight: Font.DemiBold; font.capitalization: Font.AllUppercase; font.letterSpacing: 0.6 }
        Flow {
            id: flow
            width: parent.width
            spacing: 8
        }
        Text {
            visible: root.note !== ""
            width: parent.width
            text: root.note
            color: Theme.textSecondary
            font.pixelSize: 13
            font.italic: root.noteItalic
            wrapMode: Text.Wrap
        }
    }
}
