import QtQuick
import QtQuick.Controls
import Kelvara

// The way into eye gymnastics: a full-width card in its colours with its
// picture, name, one line of description and a white START button.
AbstractButton {
    id: card
    objectName: "eyeGymCard"
    readonly property var game: Catalogue.game("eye_gym")
    height: 92
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.name: L.t("eyeGym")
    onClicked: { Sound.hapticTap(); Router.push("/games/eye-gym") }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    scale: pressed ? 0.98 : (hovered ? 1.01 : 1)
    Behavior on scale { SpringAnimation { spring: 5; damping: 0.35 } }

    GradientBox {
        anchors.fill: parent
        color1: "#43cea2"
        color2: "#185a9d"
        radius: 20
        borderColor: card.visualFocus ? Theme.text : "transparent"
        borderWidth: card.visualFocus ? 3 : 0
    }
    Image {
        id: picture
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 56
        source: card.game ? card.game.picture : ""
        asynchronous: true
        sourceSize.width: 112
        sourceSize.height: 112
    }
    Column {
        anchors.left: picture.right
        anchors.leftMargin: 14
        anchors.right: start.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Text {
            width: parent.width
            text: L.t("eyeGym")
            color: "#ffffff"
            font.pixelSize: 19
            font.weight: Font.Bold
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: L.t("eyeGymDesc")
            color: Qt.rgba(1, 1, 1, 0.88)
            font.pixelSize: 14
            elide: Text.ElideRight
        }
    }
    Rectangle {
        id: start
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: startLabel.implicitWidth + 32
        height: 38
        radius: 19
        color: "#ffffff"
        Text {
            id: startLabel
            anchors.centerIn: parent
            text: L.t("ctaStart")
            color: "#185a9d"
            font.pixelSize: 14
            font.weight: Font.Black
            font.letterSpacing: 0.5
        }
    }
}
