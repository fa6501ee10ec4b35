import QtQuick
import QtQuick.Controls
import Kelvara

// One programme card of home's row: its colours, title, a chip, a line of
// what it holds and a button (none when its label is empty); grey and
// inert when it cannot start.
AbstractButton {
    id: card
    property var colors: ["#fbbf24", "#f59e0b"]
    property string title
    property string subtitle
    property string chip: ""
    property string actionLabel: L.t("ctaStart")
    property string glyph: "flash"
    // A feature picture shown in place of the glyph when set.
    property string picture: ""
    property bool available: true
    readonly property var shown: available ? colors : ["#475569", "#64748b"]
    readonly property color ink: Theme.useDarkText(card.shown) ? "#1a1a1a" : "#ffffff"
    height: 150
    enabled: available
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.name: title
    HoverHandler { cursorShape: card.available ? Qt.PointingHandCursor : Qt.ArrowCursor }
    scale: pressed ? 0.97 : (hovered && available ? 1.02 : 1)
    Behavior on scale { SpringAnimation { spring: 5; damping: 0.35 } }

    GradientBox {
        anchors.fill: parent
        color1: card.shown[0]
        color2: card.shown[1]
        radius: 20
        borderColor: card.visualFocus ? Theme.text : "transparent"
        borderWidth: card.visualFocus ? 3 : 0
    }
    Image {
        visible: card.picture !== ""
        x: 12
        y: 10
        width: 38
        height: 38
        source: card.picture
        asynchronous: true
        sourceSize.width: 76
        sourceSize.height: 76
        opacity: card.available ? 1 : 0.6
    }
    Icon {
        visible: card.picture === ""
        x: 14
        y: 14
        name: card.glyph
        color: card.ink
        size: 26
        opacity: 0.9
    }
    Rectangle {
        visible: card.chip !== ""
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 12
        height: 26
        width: chipText.implicitWidth + 16
        radius: 13
        color: Qt.rgba(0, 0, 0, 0.18)
        Text {
            id: chipText
            anchors.centerIn: parent
            text: card.chip
            color: "#ffffff"
            font.pixelSize: 13
            font.weight: Font.Bold
        }
    }
    Column {
        x: 14
        y: 50
        width: parent.width - 28
        spacing: 2
        Text {
            width: parent.width
            text: card.title
            color: card.ink
            font.pixelSize: 16
            font.weight: Font.Black
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: card.subtitle
            color: card.ink
            opacity: 0.88
            font.pixelSize: 12
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
    Rectangle {
        visible: card.actionLabel !== ""
        x: 14
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        height: 28
        width: actionText.implicitWidth + 24
        radius: 14
        color: Qt.rgba(1, 1, 1, card.available ? 0.92 : 0.35)
        Text {
            id: actionText
            anchors.centerIn: parent
            text: card.actionLabel
            color: card.available ? "#1a1a1a" : "#ffffff"
            font.pixelSize: 12
            font.weight: Font.Black
        }
    }
}
