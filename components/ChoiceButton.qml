import QtQuick
import Kelvara

// A choice of an option row: filled with the game's first colour when
// chosen; dimmed and not pressable when unavailable.
Rectangle {
    id: root
    property string label
    property string icon: ""
    property bool selected: false
    property bool available: true
    property bool locked: false
    property real unavailableOpacity: 0.5
    property color accent: Theme.primary
    signal chosen()
    height: 44
    width: Math.max(64, row.implicitWidth + 28)
    radius: 12
    color: selected ? accent : Theme.card
    border.color: selected ? accent : (activeFocus ? Theme.primary : Theme.border)
    border.width: activeFocus ? 2 : 1
    opacity: available ? 1 : unavailableOpacity
    scale: area.pressed && available ? 0.95 : 1
    Behavior on scale { NumberAnimation { duration: 90 } }
    Behavior on color { ColorAnimation { duration: 140 } }
    Accessible.role: Accessible.RadioButton
    Accessible.name: label
    Accessible.checked: selected
    activeFocusOnTab: available
    Keys.onReturnPressed: if (available) root.chosen()
    Keys.onSpacePressed: if (available) root.chosen()
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Icon { name: root.icon; color: root.selected ? "#ffffff" : Theme.text; size: 18; visible: root.icon !== ""; anchors.verticalCenter: parent.verticalCenter }
        Text {
            text: root.label + (root.locked ? " 🔒" : "")
            color: root.selected ? "#ffffff" : Theme.text
            font.pixelSize: 15
            font.weight: root.selected ? Font.Bold : Font.Medium
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.available
        hoverEnabled: true
        cursorShape: root.available ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: { Kit.hapticTap(); root.chosen() }
    }
}
