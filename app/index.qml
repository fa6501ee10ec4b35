import QtQuick
import QtQuick.Controls
import Kelvara

// Home: the games by category.
Item {
    id: home
    readonly property var games: [
        { id: "schulte_table", route: "/games/schulte", nameKey: "schulteTable", descKey: "schulteTableDesc",
          skillKey: "skillAttention", icon: "grid", gradient: ["#667eea", "#764ba2"] }
    ]

    Rectangle { anchors.fill: parent; color: Theme.background }
    Rectangle {
        width: parent.width
        height: 260
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0x26 / 255) }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}
        Column {
            id: column
            width: Math.min(flick.width - 32, 1100)
            x: (flick.width - width) / 2
            y: 24
            spacing: 22

            Column {
                spacing: 4
                Text { text: "Kelvara"; color: Theme.text; font.pixelSize: 38; font.weight: Font.Black; font.letterSpacing: -0.5 }
                Text { text: L.t("trainYourBrain"); color: Theme.textSecondary; font.pixelSize: 17 }
            }

            Column {
                width: parent.width
                spacing: 12
                Item {
                    width: parent.width
                    height: 28
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        Rectangle { width: 4; height: 18; radius: 2; color: "#667eea"; anchors.verticalCenter: parent.verticalCenter }
                        Icon { name: "eye-outline"; color: "#667eea"; size: 20; anchors.verticalCenter: parent.verticalCenter }
                        Text { text: L.t("catAttention"); color: Theme.text; font.pixelSize: 20; font.weight: Font.Bold; anchors.verticalCenter: parent.verticalCenter }
                    }
                    Rectangle {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(28, countText.implicitWidth + 16)
                        height: 24
                        radius: 12
                        color: Qt.rgba(0x66 / 255, 0x7e / 255, 0xea / 255, 0.16)
                        Text { id: countText; anchors.centerIn: parent; text: home.games.length; color: "#667eea"; font.pixelSize: 13; font.weight: Font.Bold }
                    }
                }
                Grid {
                    id: grid
                    width: parent.width
                    columnSpacing: 10
                    rowSpacing: 10
                    columns: Math.max(1, Math.floor((width + 10) / (170 + 10)))
                    readonly property real cardWidth: (width - (columns - 1) * 10) / columns
                    Repeater {
                        model: home.games
                        delegate: Item {
                            id: card
                            required property var modelData
                            objectName: "gameCard_" + modelData.id
                            width: Math.min(grid.cardWidth, 240)
                            height: width * 6 / 5
                            readonly property bool darkText: Kit.useDarkText(modelData.gradient)
                            scale: cardArea.containsMouse ? 1.03 : 1
                            Behavior on scale { SpringAnimation { spring: 4; damping: 0.35 } }
                            Accessible.role: Accessible.Button
                            Accessible.name: L.t(modelData.nameKey)
                            GradientBox {
                                anchors.fill: parent
                                color1: card.modelData.gradient[0]
                                color2: card.modelData.gradient[1]
                                radius: 20
                            }
                            Column {
                                anchors.fill: parent
                                anchors.margins: 14
                                spacing: 8
                                Rectangle {
                                    width: 52; height: 52; radius: 26
                                    color: Qt.rgba(1, 1, 1, 0.22)
                                    Icon { anchors.centerIn: parent; name: card.modelData.icon; color: "#ffffff"; size: 28 }
                                }
                                Text { width: parent.width; text: L.t(card.modelData.nameKey); color: card.darkText ? "#1a1a1a" : "#ffffff"; font.pixelSize: 17; font.weight: Font.Bold; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight }
                                Text { width: parent.width; text: L.t(card.modelData.descKey); color: card.darkText ? Qt.rgba(0, 0, 0, 0.65) : Qt.rgba(1, 1, 1, 0.85); font.pixelSize: 13; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight }
                            }
                            Rectangle {
                                anchors.left: parent.left
                                anchors.bottom: parent.bottom
                                anchors.margins: 12
                                width: Math.min(parent.width - 24, badge.implicitWidth + 20)
                                height: 26
                                radius: 13
                                color: Qt.rgba(0, 0, 0, 0.2)
                                Row {
                                    id: badge
                                    anchors.centerIn: parent
                                    spacing: 4
                                    Icon { name: "fitness-outline"; color: "#ffffff"; size: 14; anchors.verticalCenter: parent.verticalCenter }
                                    Text { text: L.t(card.modelData.skillKey); color: "#ffffff"; font.pixelSize: 11; elide: Text.ElideRight; width: Math.min(implicitWidth, card.width - 60); anchors.verticalCenter: parent.verticalCenter }
                                }
                            }
                            MouseArea {
                                id: cardArea
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: { Kit.hapticTap(); Router.push(card.modelData.route) }
                            }
                        }
                    }
                }
            }
        }
    }
}
