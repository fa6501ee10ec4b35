pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvara

// The full-screen page that explains a game before it is configured.
Item {
    id: root
    // The game's catalogue entry: name, gradient, icon, picture, skill,
    // intro text and benefits.
    property var game: ({})
    readonly property string nameKey: game.nameKey || ""
    readonly property string icon: game.icon || "help-circle"
    readonly property var gradient: game.gradient || ["#64748b", "#334155"]
    readonly property string skillKey: game.skillKey || ""
    readonly property string descriptionKey: game.introKey || game.descKey || ""
    readonly property var benefits: game.benefits || []
    readonly property string picture: game.picture || ""
    // The keys of a game played by keyboard too, when the dictionaries
    // name them.
    readonly property string keysText: {
        const key = "keys_" + (game.id || "")
        const text = L.t(key)
        return game.id && text !== key ? text : ""
    }
    // A game whose play is not there yet: no start, a "coming soon" badge.
    property bool comingSoon: false
    // The game's first colour for tints, or its second where the first
    // would vanish into the card.
    readonly property color accent: Theme.readableAccent(gradient)
    signal start()
    signal back()

    Rectangle { anchors.fill: parent; color: Theme.background }

    Item {
        id: header
        width: parent.width
        height: 64
        IconButton {
            objectName: "introBack"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            glyph: "arrow-back"
            accessibleName: L.t("a11yBack")
            onClicked: root.back()
        }
        Text {
            anchors.centerIn: parent
            text: L.t("title_about_game")
            color: Theme.text
            font.pixelSize: 20
            font.weight: Font.Bold
        }
    }

    Flickable {
        id: flick
        anchors.top: header.bottom
        anchors.bottom: root.comingSoon ? parent.bottom : buttons.top
        anchors.bottomMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        contentHeight: column.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: column
            width: Math.min(flick.width - 32, 760)
            x: (flick.width - width) / 2
            y: 8
            spacing: 14

            GradientBox {
                id: hero
                width: parent.width
                height: heroColumn.implicitHeight + 48
                color1: root.gradient[0]
                color2: root.gradient[1]
                radius: 24
                Column {
                    id: heroColumn
                    anchors.centerIn: parent
                    width: parent.width - 40
                    spacing: 14
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: root.picture !== ""
                        width: 88
                        height: 88
                        source: root.picture
                        sourceSize.width: 176
                        sourceSize.height: 176
                        smooth: true
                    }
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: root.picture === ""
                        width: 88
                        height: 88
                        radius: 44
                        color: Qt.rgba(1, 1, 1, 0.22)
                        Icon { anchors.centerIn: parent; name: root.icon; color: "#ffffff"; size: 46 }
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: L.t(root.nameKey)
                        color: "#ffffff"
                        font.pixelSize: 30
                        font.weight: Font.Black
                        wrapMode: Text.Wrap
                    }
                    Rectangle {
                        objectName: "comingSoonBadge"
                        visible: root.comingSoon
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: 30
                        width: soonText.implicitWidth + 28
                        radius: 15
                        color: "#ffffff"
                        Text { id: soonText; anchors.centerIn: parent; text: L.t("comingSoon"); color: root.gradient[1]; font.pixelSize: 14; font.weight: Font.Bold }
                    }
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: 34
                        width: Math.min(parent.width, skillRow.implicitWidth + 28)
                        radius: 17
                        color: Qt.rgba(0, 0, 0, 0.22)
                        Row {
                            id: skillRow
                            anchors.centerIn: parent
                            spacing: 6
                            Icon { name: "fitness-outline"; color: "#ffffff"; size: 18; anchors.verticalCenter: parent.verticalCenter }
                            Text { text: L.t(root.skillKey); color: "#ffffff"; font.pixelSize: 14; font.weight: Font.DemiBold; anchors.verticalCenter: parent.verticalCenter }
                        }
                    }
                }
            }

            Card {
                width: parent.width
                visible: root.comingSoon
                title: L.t("comingSoon")
                icon: "time-outline"
                iconColor: root.accent
                Text {
                    width: parent.width
                    text: L.t("comingSoonBody")
                    color: Theme.textSecondary
                    font.pixelSize: 15
                    wrapMode: Text.Wrap
                }
            }

            Card {
                width: parent.width
                title: L.t("title_how_it_works")
                icon: "information-circle"
                iconColor: root.accent
                Text {
                    width: parent.width
                    text: L.t(root.descriptionKey)
                    color: Theme.text
                    font.pixelSize: 16
                    lineHeight: 1.3
                    wrapMode: Text.Wrap
                }
            }

            Card {
                width: parent.width
                visible: root.benefits.length > 0
                title: L.t("title_real_life_benefits")
                icon: "star"
                iconColor: "#f59e0b"
                Repeater {
                    model: root.benefits
                    delegate: Row {
                        id: benefit
                        required property var modelData
                        spacing: 12
                        width: parent ? parent.width : 0
                        Rectangle {
                            width: 40
                            height: 40
                            radius: 12
                            color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0x20 / 255)
                            Icon { anchors.centerIn: parent; name: benefit.modelData.icon; color: root.accent; size: 22 }
                        }
                        Text {
                            width: parent.width - 52
                            anchors.verticalCenter: parent.verticalCenter
                            text: L.t(benefit.modelData.textKey)
                            color: Theme.text
                            font.pixelSize: 15
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }

            Card {
                width: parent.width
                title: L.t("title_tip")
                icon: "bulb"
                iconColor: "#eab308"
                Text {
                    width: parent.width
                    text: L.t("desc_regular_training_tip")
                    color: Theme.textSecondary
                    font.pixelSize: 15
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    Row {
        id: buttons
        visible: !root.comingSoon
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 760)
        spacing: 12
        JuicyButton {
            objectName: "introHelp"
            width: (parent.width - parent.spacing) / 2
            label: L.t("btn_help")
            glyph: "help-circle"
            colors: ["#fde047", "#f59e0b"]
            tint: "#1a1a1a"
            onPress: sheet.open()
        }
        JuicyButton {
            objectName: "introStart"
            visible: !root.comingSoon
            width: (parent.width - parent.spacing) / 2
            label: L.t("start")
            glyph: "play"
            colors: root.gradient
            onPress: root.start()
        }
    }

    HelpSheet {
        id: sheet
        titleText: L.t(root.nameKey)
        skillText: L.t(root.skillKey)
        bodyText: L.t(root.descriptionKey) + (root.keysText !== "" ? "\n\n" + root.keysText : "")
        accent: root.accent
    }
}
