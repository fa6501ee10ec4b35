pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvara

// Home: the active profile's games by category.
Item {
    id: home
    readonly property var profile: Profiles.active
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

            Item {
                width: parent.width
                height: 44
                // The active profile's word mark.
                Image {
                    objectName: "homeLogo"
                    source: home.profile.logo
                    width: 190
                    height: 44
                    sourceSize.height: 88
                    fillMode: Image.PreserveAspectFit
                    horizontalAlignment: Image.AlignLeft
                    smooth: true
                }
                // Who the player is training as.
                Rectangle {
                    objectName: "profileChip"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: 36
                    radius: 18
                    width: chipRow.implicitWidth + 20
                    color: Theme.surface
                    border.color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.55)
                    border.width: 1.5
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 8
                        Image {
                            source: home.profile.badge
                            width: 24
                            height: 24
                            sourceSize.width: 48
                            sourceSize.height: 48
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            objectName: "profileChipName"
                            text: L.t(home.profile.nameKey)
                            color: Theme.text
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
            Text { text: L.t("trainYourBrain"); color: Theme.textSecondary; font.pixelSize: 17 }

            Repeater {
                model: Profiles.sections
                delegate: Column {
                    id: section
                    required property var modelData
                    objectName: "section_" + modelData.id
                    width: column.width
                    spacing: 12
                    Item {
                        width: parent.width
                        height: 28
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 10
                            Rectangle { width: 4; height: 18; radius: 2; color: section.modelData.color; anchors.verticalCenter: parent.verticalCenter }
                            Icon { name: section.modelData.icon; color: section.modelData.color; size: 20; anchors.verticalCenter: parent.verticalCenter }
                            Text { text: L.t(section.modelData.titleKey); color: Theme.text; font.pixelSize: 20; font.weight: Font.Bold; anchors.verticalCenter: parent.verticalCenter }
                        }
                        Rectangle {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(28, countText.implicitWidth + 16)
                            height: 24
                            radius: 12
                            color: Qt.rgba(Qt.color(section.modelData.color).r, Qt.color(section.modelData.color).g, Qt.color(section.modelData.color).b, 0.16)
                            Text { id: countText; anchors.centerIn: parent; text: section.modelData.games.length; color: section.modelData.color; font.pixelSize: 13; font.weight: Font.Bold }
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
                            model: section.modelData.games
                            delegate: GameCard {
                                required property var modelData
                                game: modelData
                                width: grid.cardWidth
                            }
                        }
                    }
                }
            }
        }
    }
}
