import QtQuick
import QtQuick.Controls
import Kelvara

// A training profile to pick: badge (or emoji), name, two lines of
// description and the usual session length; the active one is filled with
// the profile's colour.
AbstractButton {
    id: card
    property var profile
    property bool active: false
    property bool showBadge: true
    // A small button that opens everything about the profile (as a long
    // press does), reachable by keyboard too.
    property bool showInfo: false
    signal longPressed()
    objectName: "profileCard_" + profile.id
    focusPolicy: Qt.StrongFocus
    // Space presses a focused card; Enter and Return do too.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.name: L.t(profile.nameKey)
    Accessible.checked: active
    Accessible.checkable: true
    implicitHeight: column.implicitHeight + 24
    onPressAndHold: card.longPressed()
    onPressed: Sound.hapticTap()
    scale: pressed ? 0.97 : (hovered ? 1.02 : 1)
    Behavior on scale { SpringAnimation { spring: 5; damping: 0.35 } }
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    readonly property color textColor: active && Theme.useDarkText([profile.color]) ? "#1a1a1a" : (active ? "#ffffff" : Theme.text)
    background: Rectangle {
        radius: 16
        color: card.active ? card.profile.color : Theme.card
        border.color: card.visualFocus ? Theme.primary : (card.active ? card.profile.color : Theme.border)
        border.width: card.visualFocus ? 2.5 : 1
    }
    Item {
        anchors.fill: parent
        Column {
            id: column
            x: 12
            y: 12
            width: card.width - 24
            spacing: 6
            Item {
                width: 46
                height: 46
                Image {
                    anchors.fill: parent
                    visible: card.showBadge && card.profile.badge !== ""
                    source: card.profile.badge
                    sourceSize.width: 92
                    sourceSize.height: 92
                }
                Text {
                    anchors.centerIn: parent
                    visible: !card.showBadge || card.profile.badge === ""
                    text: card.profile.emoji
                    font.pixelSize: 32
                }
            }
            Text {
                width: parent.width
                text: L.t(card.profile.nameKey)
                color: card.textColor
                font.pixelSize: 15
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
            Text {
                width: parent.width
                text: L.tf(card.profile.descKey, Catalogue.counts)
                color: card.textColor
                opacity: 0.78
                font.pixelSize: 12
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                height: Math.ceil(fontMetrics.height * 2)
                FontMetrics { id: fontMetrics; font.pixelSize: 12 }
            }
            Text {
                visible: card.profile.minutes !== ""
                text: "⏱ " + card.profile.minutes + " " + L.t("unitMin")
                color: card.textColor
                opacity: 0.85
                font.pixelSize: 12
                font.weight: Font.DemiBold
            }
        }
    }
    IconButton {
        objectName: "profileInfo_" + card.profile.id
        visible: card.showInfo
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        diameter: 30
        glyph: "information-circle"
        fill: "transparent"
        iconColor: card.textColor
        accessibleName: L.t("profileAbout") + ": " + L.t(card.profile.nameKey)
        onClicked: card.longPressed()
    }
}
