import QtQuick
import Kelvara

// Any content made pressable with a springy scale.
Item {
    id: root
    property bool haptic: true
    property real scaleTo: 0.92
    property bool disabled: false
    default property alias content: holder.data
    signal press()
    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    Accessible.role: Accessible.Button
    activeFocusOnTab: !disabled
    Keys.onReturnPressed: trigger()
    Keys.onSpacePressed: trigger()
    function trigger() {
        if (root.disabled) return
        if (root.haptic) Kit.hapticTap()
        root.press()
    }
    Item {
        id: holder
        anchors.fill: parent
        scale: area.pressed && !root.disabled ? root.scaleTo : (area.containsMouse && !root.disabled ? 1.03 : 1)
        Behavior on scale { SpringAnimation { spring: 5; damping: 0.35 } }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: root.disabled ? Qt.ArrowCursor : Qt.PointingHandCursor
        onClicked: root.trigger()
    }
}
