import QtQuick
import QtQuick.Controls
import Kelvara

// A game of the home list: picture or glyph, name, description and skill
// on the game's gradient; opens the game's route.
AbstractButton {
    id: card
    property var game
    objectName: "gameCard_" + game.id
    height: width * 6 / 5
    readonly property bool darkText: Theme.useDarkText(game.gradient)
    readonly property color textColor: darkText ? "#1a1a1a" : "#ffffff"
    focusPolicy: Qt.StrongFocus
    // Space presses a focused button; Enter and Return do too.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    scale: hovered ? 1.03 : 1
    Behavior on scale { SpringAnimation { spring: 4; damping: 0.35 } }
    Accessible.name: L.t(game.nameKey)
    onClicked: {
        Sound.hapticTap()
        Router.push(card.game.route)
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    GradientBox {
        anchors.fill: parent
        color1: card.game.gradient[0]
        color2: card.game.gradient[1]
        radius: 20
        borderColor: card.visualFocus ? Theme.primary : "transparent"
        borderWidth: card.visualFocus ? 3 : 0
    }
    Column {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 8
        Item {
            width: 52
            height: 52
            Image { anchors.fill: parent; visible: card.game.picture !== ""; source: card.game.picture; sourceSize.width: 104; sourceSize.height: 104; asynchronous: true }
            Rectangle {
                anchors.fill: parent
                visible: card.game.picture === ""
                radius: 26
                color: card.darkText ? Qt.rgba(0, 0, 0, 0.08) : Qt.rgba(1, 1, 1, 0.22)
                Icon { anchors.centerIn: parent; name: card.game.icon; color: card.textColor; size: 28 }
            }
        }
        Text {
            id: nameText
            width: parent.width
            text: L.t(card.game.nameKey)
            color: card.textColor
            style: card.darkText ? Text.Normal : Text.Raised
            styleColor: Qt.rgba(0, 0, 0, 0.18)
            font.pixelSize: 17
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: L.t(card.game.descKey)
            color: card.darkText ? Qt.rgba(0, 0, 0, 0.65) : Qt.rgba(1, 1, 1, 0.85)
            font.pixelSize: 13
            wrapMode: Text.Wrap
            // Room for two lines of name and description together above
            // the skill badge.
            maximumLineCount: nameText.lineCount > 1 ? 1 : 2
            elide: Text.ElideRight
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 12
        width: Math.min(parent.width - 24, badge.implicitWidth + 20)
        height: 26
        radius: 13
        color: card.darkText ? Qt.rgba(0, 0, 0, 0.1) : Qt.rgba(0, 0, 0, 0.2)
        clip: true
        Row {
            id: badge
            anchors.verticalCenter: parent.verticalCenter
            x: 10
            spacing: 4
            Icon { name: "fitness-outline"; color: card.textColor; size: 14; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: L.t(card.game.skillKey)
                color: card.textColor
                font.pixelSize: 11
                elide: Text.ElideRight
                width: Math.min(implicitWidth, card.width - 60)
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
