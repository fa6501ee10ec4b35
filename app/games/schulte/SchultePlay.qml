pragma ComponentBehavior: Bound
import QtQuick
import Kelvara

// The Schulte table in play: what to find, the time and the errors above
// the grid.
Item {
    id: play
    required property SchulteSession session
    property color accent
    readonly property int n: session.gridSize
    // The window's size, as the cell size rule reads it.
    readonly property real screenWidth: width
    readonly property real screenHeight: height + 64
    readonly property real cell: Math.max(8, Math.min((screenWidth - 32 - 4 * (n - 1)) / n,
                                                      (screenHeight - 230 - 4 * (n - 1)) / n, 120))
    Row {
        id: status
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: Math.min(parent.width - 32, 560)
        spacing: 10
        StatBox {
            objectName: "statFind"
            width: (parent.width - 20) / 3
            label: L.t("find")
            value: play.session.target
            valueColor: play.accent
        }
        StatBox {
            objectName: "statTime"
            width: (parent.width - 20) / 3
            label: L.t("time")
            value: play.session.elapsedText
        }
        StatBox {
            objectName: "statErrors"
            width: (parent.width - 20) / 3
            label: L.t("errors")
            value: String(play.session.errors)
            valueColor: play.session.errors > 0 ? Theme.error : Theme.text
        }
    }
    Grid {
        id: grid
        objectName: "schulteGrid"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: status.bottom
        anchors.topMargin: 18
        columns: play.n
        spacing: 4
        Repeater {
            model: play.session.board
            delegate: Rectangle {
                id: cellItem
                required property int index
                required property string label
                required property string tint
                required property int cellState
                readonly property bool found: cellState === BoardModel.Done
                objectName: "cell_" + index
                width: play.cell
                height: play.cell
                radius: Math.min(12, play.cell * 0.18)
                color: tint !== "" ? tint : (found ? Theme.border : Theme.surface)
                opacity: found ? 0.3 : 1
                border.width: flash.running ? 3 : (Theme.isDark || tint !== "" ? 0 : 1)
                border.color: flash.running ? Theme.error : Theme.border
                scale: area.pressed && !found ? 0.94 : 1
                Behavior on scale { NumberAnimation { duration: 70 } }
                Behavior on opacity { NumberAnimation { duration: 160 } }
                Accessible.role: Accessible.Button
                Accessible.name: label
                Text {
                    anchors.centerIn: parent
                    text: cellItem.label
                    color: cellItem.tint !== "" ? "#ffffff" : Theme.text
                    font.pixelSize: Math.max(6, play.cell * 0.4)
                    font.weight: Font.Bold
                }
                Timer { id: flash; interval: 280 }
                Connections {
                    target: play.session.board
                    function onFlashed(i) { if (i === cellItem.index) flash.restart() }
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    enabled: !cellItem.found
                    onPressed: play.session.tap(cellItem.index)
                }
            }
        }
    }
}
