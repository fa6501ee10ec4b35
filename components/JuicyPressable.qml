import QtQuick
import QtQuick.Controls
import Kelvara

// Any content made pressable with a springy scale.
AbstractButton {
    id: root
    property bool haptic: true
    property real scaleTo: 0.92
    property bool disabled: false
    default property alias content: holder.data
    signal press()
    enabled: !disabled
    focusPolicy: Qt.StrongFocus
    // Space presses a focused button; Enter and Return do too.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    // The content is a child of its own, scaled as the button is pressed.
    Item {
        id: holder
        anchors.fill: parent
        scale: root.pressed ? root.scaleTo : (root.hovered ? 1.03 : 1)
        Behavior on scale { SpringAnimation { spring: 5; damping: 0.35 } }
    }
    onClicked: {
        if (root.haptic) Sound.hapticTap()
        root.press()
    }
    HoverHandler { cursorShape: root.disabled ? Qt.ArrowCursor : Qt.PointingHandCursor }
}
