import QtQuick
import QtQuick.Controls
import Kelvara

// A settings row: icon, label and, for a switch, the switch on the right
// (the whole row flips it); otherwise a chevron, and a press opens what the
// row names.
AbstractButton {
    id: row
    property string glyph
    property string label
    property bool isSwitch: false
    property bool on: false
    signal toggled(bool value)
    implicitHeight: 54
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.role: isSwitch ? Accessible.CheckBox : Accessible.Button
    Accessible.name: label
    Accessible.checkable: isSwitch
    Accessible.checked: on
    onClicked: {
        Sound.hapticTap()
        if (isSwitch)
            row.toggled(!on)
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    background: Rectangle {
        radius: 12
        color: row.hovered ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.06) : "transparent"
        border.color: row.visualFocus ? Theme.primary : "transparent"
        border.width: 2
    }
    Icon {
        id: icon
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        name: row.glyph
        color: Theme.primary
        size: 22
    }
    Text {
        anchors.left: icon.right
        anchors.leftMargin: 14
        anchors.right: tail.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        color: Theme.text
        font.pixelSize: 16
        elide: Text.ElideRight
    }
    Item {
        id: tail
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 30
        Rectangle {
            objectName: "switchTrack"
            visible: row.isSwitch
            anchors.fill: parent
            radius: height / 2
            color: row.on ? Theme.primary : Theme.border
            Behavior on color { ColorAnimation { duration: 150 } }
            Rectangle {
                width: 26
                height: 26
                radius: 13
                y: 2
                x: row.on ? parent.width - width - 2 : 2
                color: "#ffffff"
                Behavior on x { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
            }
        }
        Icon {
            visible: !row.isSwitch
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-forward"
            color: Theme.textSecondary
            size: 20
        }
    }
}
