import QtQuick
import QtQuick.Controls
import Kelvara

// A choice of an option row: filled with the game's first colour when
// chosen; dimmed and not pressable when unavailable; " 🔒" after a locked
// level's label.
AbstractButton {
    id: root
    property string glyph: ""
    property bool selected: false
    property bool available: true
    property bool locked: false
    property real unavailableOpacity: 0.5
    property color accent: Theme.primary
    // Text on a light accent (a pastel game) is a deep ink, not white.
    readonly property color selectedInk: Theme.useDarkText([root.accent.toString()]) ? "#3f2b96" : "#ffffff"
    signal chosen()
    enabled: available
    checked: selected
    focusPolicy: Qt.StrongFocus
    // Space presses a focused button; Enter and Return do too.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    implicitHeight: 44
    implicitWidth: Math.max(64, contentItem.implicitWidth + 28)
    opacity: available ? 1 : unavailableOpacity
    scale: pressed ? 0.95 : 1
    Behavior on scale { NumberAnimation { duration: 90 } }
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checked: selected
    onClicked: { Sound.hapticTap(); root.chosen() }

    background: Rectangle {
        radius: 12
        color: root.selected ? root.accent : Theme.card
        border.color: root.selected ? root.accent : (root.visualFocus ? Theme.primary : Theme.border)
        border.width: root.visualFocus ? 2 : 1
        Behavior on color { ColorAnimation { duration: 140 } }
    }
    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        Row {
            anchors.centerIn: parent
            spacing: 6
            Icon { name: root.glyph; color: root.selected ? root.selectedInk : Theme.text; size: 18; visible: root.glyph !== ""; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: root.text + (root.locked ? " 🔒" : "")
                color: root.selected ? root.selectedInk : Theme.text
                font.pixelSize: 15
                font.weight: root.selected ? Font.Bold : Font.Medium
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    HoverHandler { cursorShape: root.available ? Qt.PointingHandCursor : Qt.ArrowCursor }
}
