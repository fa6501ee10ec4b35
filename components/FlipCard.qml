import QtQuick
import QtQuick.Controls
import Kelvara

// Two faces turned about the vertical axis: the back shows while `flipped`
// is false, the front while it is true. The faces are the items given as
// `backContent` and `frontContent` (each filling the card).
AbstractButton {
    id: root
    property real size: 80
    property bool flipped: false
    property bool matched: false
    property bool disabled: false
    property alias backContent: backFace.data
    property alias frontContent: frontFace.data
    property real radius: 12
    property bool _shown: false
    signal press()
    width: size
    height: size
    property real angle: flipped ? 180 : 0
    Behavior on angle { SpringAnimation { spring: 2.5; damping: 0.35 } }
    Component.onCompleted: _shown = true
    onFlippedChanged: if (_shown) Sound.sndFlip()
    enabled: !disabled
    focusPolicy: Qt.StrongFocus
    // Space presses a focused button; Enter and Return do too.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    scale: hovered && !disabled ? 1.06 : 1
    Behavior on scale { NumberAnimation { duration: 120 } }

    Item {
        id: backFace
        anchors.fill: parent
        visible: root.angle < 90
        opacity: root.matched ? 0.55 : 1
        transform: Rotation { origin.x: root.width / 2; origin.y: root.height / 2; axis { x: 0; y: 1; z: 0 } angle: root.angle }
    }
    Item {
        id: frontFace
        anchors.fill: parent
        visible: root.angle >= 90
        opacity: root.matched ? 0.55 : 1
        transform: Rotation { origin.x: root.width / 2; origin.y: root.height / 2; axis { x: 0; y: 1; z: 0 } angle: root.angle + 180 }
    }
    onClicked: {
        Sound.hapticTap()
        root.press()
    }
}
