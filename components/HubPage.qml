pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvara

// A hub of games: a hero card, a section label, one card per game that
// opens its screen on top of the hub (back returns here), and a footnote.
// It stores nothing. Item names start with `namePrefix`.
FocusScope {
    id: screen
    // The hub's catalogue entry gives its colours, title and description.
    required property string hubId
    required property string namePrefix
    required property string heroIcon
    required property string pickKey
    required property string footnoteKey
    // [{name, route, icon, nameKey, descKey, textKey}] in their order; the
    // text is the card's tag line.
    required property var entries
    readonly property var hub: Catalogue.game(hubId) ?? ({})
    readonly property var gradient: hub.gradient ?? ["#7c3aed", "#ec4899"]
    readonly property color first: gradient[0]
    focus: true
    Keys.onEscapePressed: Router.goBackOrHome()

    Rectangle { anchors.fill: parent; color: Theme.background }

    Item {
        id: header
        width: parent.width
        height: 68
        IconButton {
            objectName: screen.namePrefix + "Back"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            glyph: "arrow-back"
            accessibleName: L.t("a11yBack")
            focus: true
            onClicked: Router.goBackOrHome()
        }
        Text {
            anchors.centerIn: parent
            width: parent.width - 152
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: L.t(screen.hub.nameKey ?? "")
            color: Theme.text
            font.pixelSize: 20
            font.weight: Font.Bold
        }
    }

    Flickable {
        id: flick
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}
        Column {
            id: column
            width: Math.min(flick.width - 32, 760)
            x: (flick.width - width) / 2
            y: 4
            spacing: 14

            GradientBox {
                objectName: screen.namePrefix + "Hero"
                width: parent.width
                height: heroRow.implicitHeight + 40
                color1: screen.gradient[0]
                color2: screen.gradient[1]
                radius: 22
                Row {
                    id: heroRow
                    x: 20
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 16
                    Rectangle {
                        width: 56
                        height: 56
                        radius: 28
                        anchors.verticalCenter: parent.verticalCenter
                        color: Qt.rgba(1, 1, 1, 0.22)
                        Icon { anchors.centerIn: parent; name: screen.heroIcon; color: "#ffffff"; size: 30 }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: column.width - 112
                        spacing: 4
                        Text { width: parent.width; text: L.t(screen.hub.nameKey ?? ""); color: "#ffffff"; font.pixelSize: 21; font.weight: Font.Black; wrapMode: Text.Wrap }
                        Text { width: parent.width; text: L.t(screen.hub.descKey ?? ""); color: Qt.rgba(1, 1, 1, 0.88); font.pixelSize: 14; wrapMode: Text.Wrap }
                    }
                }
            }

            Text {
                topPadding: 6
                text: L.t(screen.pickKey)
                color: Theme.textSecondary
                font.pixelSize: 13
                font.weight: Font.DemiBold
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 0.8
            }

            Repeater {
                model: screen.entries
                delegate: AbstractButton {
                    id: card
                    required property var modelData
                    objectName: screen.namePrefix + "_" + modelData.name
                    width: column.width
                    height: Math.max(84, cardRow.implicitHeight + 28)
                    focusPolicy: Qt.StrongFocus
                    // Space presses a focused card; Enter and Return do too.
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    Accessible.name: L.t(modelData.nameKey)
                    scale: pressed ? 0.98 : (hovered ? 1.01 : 1)
                    Behavior on scale { SpringAnimation { spring: 5; damping: 0.35 } }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    onClicked: {
                        Sound.hapticTap()
                        Router.push(card.modelData.route)
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 18
                        color: Theme.surface
                        border.color: card.visualFocus ? Theme.primary : Theme.border
                        border.width: card.visualFocus ? 2 : (Theme.isDark ? 1 : 0)
                    }
                    Item {
                        anchors.fill: parent
                        Row {
                            id: cardRow
                            x: 16
                            width: parent.width - 32
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 14
                            Rectangle {
                                width: 48
                                height: 48
                                radius: 24
                                anchors.verticalCenter: parent.verticalCenter
                                color: Qt.rgba(screen.first.r, screen.first.g, screen.first.b, 0.16)
                                Icon { anchors.centerIn: parent; name: card.modelData.icon; color: screen.gradient[0]; size: 24 }
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                width: cardRow.width - 48 - 22 - 2 * cardRow.spacing
                                spacing: 3
                                Text { width: parent.width; text: L.t(card.modelData.nameKey); color: Theme.text; font.pixelSize: 17; font.weight: Font.Bold; wrapMode: Text.Wrap }
                                Text { width: parent.width; text: L.t(card.modelData.descKey); color: Theme.textSecondary; font.pixelSize: 13; wrapMode: Text.Wrap }
                                Text { width: parent.width; text: L.t(card.modelData.textKey); color: screen.gradient[1]; font.pixelSize: 12; font.weight: Font.Bold; wrapMode: Text.Wrap }
                            }
                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "chevron-forward"
                                color: Theme.textSecondary
                                size: 22
                            }
                        }
                    }
                }
            }

            Text {
                objectName: screen.namePrefix + "Footnote"
                width: parent.width
                topPadding: 4
                text: L.t(screen.footnoteKey)
                color: Theme.textSecondary
                font.pixelSize: 12
                font.italic: true
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
