pragma ComponentBehavior: Bound
import QtQuick
import Kelvara

// Visual search in play: level, hits, errors, the targets found and the
// round's time; what to find with its reference shape; the dark board.
Item {
    id: play
    required property SearchSession session
    property color accent
    readonly property real side: Math.max(160, Math.min(play.width - 32, 480, play.height - 130))
    readonly property var items: session.items

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        spacing: 10
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            Text {
                objectName: "searchLevel"
                text: L.t("label_level_short") + " " + play.session.round + "/" + play.session.rounds
                color: Theme.text
                font.pixelSize: 17
                font.weight: Font.Bold
            }
            Text { text: "✓ " + play.session.hits; color: "#22c55e"; font.pixelSize: 17; font.weight: Font.Bold }
            Text { objectName: "searchErrors"; text: "✗ " + play.session.errors; color: "#f43f5e"; font.pixelSize: 17; font.weight: Font.Bold }
            Text {
                objectName: "searchFound"
                visible: play.session.targets > 1
                text: "🎯 " + play.session.found + "/" + play.session.targets
                color: "#3b82f6"
                font.pixelSize: 17
                font.weight: Font.Bold
            }
            Text {
                objectName: "searchTime"
                text: "⏱ " + play.session.roundSeconds.toFixed(1) + " " + L.t("secShort")
                color: Theme.primary
                font.pixelSize: 17
                font.weight: Font.Bold
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            Text {
                objectName: "searchHint"
                anchors.verticalCenter: parent.verticalCenter
                text: L.t("visualSearchFind") + (play.session.targets > 1 ? " ×" + play.session.targets : "")
                color: Theme.text
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }
            Rectangle {
                objectName: "searchReference"
                width: 38
                height: 38
                radius: 8
                color: "#1f2937"
                border.color: "#3b82f6"
                border.width: 1.5
                SearchShape { anchors.centerIn: parent; kind: play.session.target }
            }
        }
        Rectangle {
            id: board
            objectName: "searchBoard"
            width: play.side
            height: play.side
            radius: 12
            color: "#1f2937"
            border.width: 1
            border.color: play.session.feedback === "wrong" ? "#f43f5e" : Theme.border
            Repeater {
                // By count, so a tap redraws the items in place.
                model: play.items.length
                delegate: Item {
                    id: itemBox
                    required property int index
                    readonly property var info: play.items[index] || ({ x: 0, y: 0, rotation: 0, shape: "T", found: false })
                    objectName: "item_" + index
                    x: info.x * board.width - 16
                    y: info.y * board.height - 16
                    width: 32
                    height: 32
                    Rectangle {
                        anchors.fill: parent
                        radius: 6
                        color: itemBox.info.found ? "#6622c55e" : "transparent"
                    }
                    SearchShape {
                        anchors.centerIn: parent
                        kind: itemBox.info.shape
                        rotation: itemBox.info.rotation
                        scale: area.pressed ? 0.9 : 1
                    }
                    MouseArea {
                        id: area
                        anchors.fill: parent
                        enabled: play.session.feedback === "" && !itemBox.info.found
                        onPressed: play.session.tap(itemBox.index)
                    }
                }
            }
        }
    }
}
