import QtQuick
import QtQuick.Controls
import Kelvara

// A full-width answer of a multiple-choice question, numbered for its key.
// Once the question is answered the right answer turns green and a wrong
// choice red, and no answer can be pressed until the next question.
AbstractButton {
    id: root
    property int number: 1
    property string label
    property bool answered: false
    property bool isRight: false
    property bool isWrongChoice: false
    readonly property bool marked: isRight || isWrongChoice
    height: 56
    enabled: !answered
    focusPolicy: Qt.NoFocus
    Accessible.name: label
    background: Rectangle {
        radius: 16
        color: root.isRight ? "#34d399" : (root.isWrongChoice ? "#f43f5e" : Theme.surface)
        border.color: root.marked ? "transparent" : Theme.border
        border.width: 1
        scale: root.pressed ? 0.98 : 1
        Behavior on color { ColorAnimation { duration: 120 } }
    }
    contentItem: Item {
        Text {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: String(root.number)
            color: root.marked ? "#ffffff" : Theme.textSecondary
            font.pixelSize: 13
        }
        Text {
            anchors.centerIn: parent
            width: parent.width - 80
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: root.label
            color: root.marked ? "#ffffff" : Theme.text
            font.pixelSize: 18
            font.weight: Font.DemiBold
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
