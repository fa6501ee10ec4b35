pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvara

// One game's statistics: a header in the game's colours, three figures and,
// from two scores on, the trend of the last twelve. A press opens the
// game's sessions over time.
AbstractButton {
    id: root
    // {gameId, nameKey, icon, gradient, total, best, average, trend}
    property var card
    objectName: "statsCard_" + card.gameId
    implicitHeight: body.implicitHeight + head.height + 16
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.name: L.t(card.nameKey)
    onPressed: Sound.hapticTap()
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    scale: pressed ? 0.98 : (hovered ? 1.01 : 1)
    Behavior on scale { SpringAnimation { spring: 5; damping: 0.35 } }

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: Theme.surface
        border.color: root.visualFocus ? Theme.primary : Theme.border
        border.width: root.visualFocus ? 2.5 : 1
        clip: true
    }
    GradientBox {
        id: head
        width: parent.width
        height: 48
        color1: root.card.gradient[0]
        color2: root.card.gradient[1]
        radius: 18
        // Only the top corners are round: the lower half is squared off.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 18
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: root.card.gradient[0] }
                GradientStop { position: 1; color: root.card.gradient[1] }
            }
        }
        Row {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Icon { name: root.card.icon; color: "#ffffff"; size: 22; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: L.t(root.card.nameKey)
                color: "#ffffff"
                font.pixelSize: 16
                font.weight: Font.Bold
                anchors.verticalCenter: parent.verticalCenter
                width: root.width - 70
                elide: Text.ElideRight
            }
        }
    }
    Column {
        id: body
        anchors.top: head.bottom
        anchors.topMargin: 12
        x: 14
        width: parent.width - 28
        spacing: 10
        Row {
            width: parent.width
            Repeater {
                model: [
                    { name: "total", label: L.t("totalGames"), value: root.card.total },
                    { name: "best", label: L.t("bestTime"), value: root.card.best },
                    { name: "average", label: L.t("averageTime"), value: root.card.average }
                ]
                delegate: Column {
                    id: figure
                    required property var modelData
                    width: body.width / 3
                    spacing: 2
                    Text { objectName: "stat_" + figure.modelData.name; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: figure.modelData.value; color: Theme.text; font.pixelSize: 20; font.weight: Font.Bold }
                    Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: figure.modelData.label; color: Theme.textSecondary; font.pixelSize: 12; elide: Text.ElideRight }
                }
            }
        }
        Column {
            visible: root.card.trend !== null && root.card.trend !== undefined
            width: parent.width
            spacing: 6
            bottomPadding: 4
            readonly property var trend: root.card.trend || ({ scored: false, best: 0, mean: 0, bars: [] })
            Text {
                objectName: "trendLabel"
                width: parent.width
                text: parent.trend.scored ? L.tf("statsTrendScore", { best: parent.trend.best, mean: parent.trend.mean })
                                          : L.t("statsTrendRecent")
                color: Theme.textSecondary
                font.pixelSize: 12
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Row {
                id: bars
                width: parent.width
                height: 26
                spacing: 2
                readonly property var list: parent.trend.bars
                Repeater {
                    model: bars.list
                    delegate: Rectangle {
                        required property var modelData
                        objectName: "trendBar"
                        y: bars.height - height
                        width: (bars.width - (bars.list.length - 1) * 2) / Math.max(1, bars.list.length)
                        height: modelData.height
                        radius: 2
                        color: root.card.gradient[1]
                        opacity: modelData.opacity
                    }
                }
            }
        }
    }
}
