pragma ComponentBehavior: Bound
import QtQuick
import Kelvara

// One card of triples: its count of symbols side by side, each a circle, a
// rounded square or a square turned 45°, solid, striped (the colour faint)
// or open, outlined in the card's colour.
Rectangle {
    id: card
    property var info: ({ shape: 0, fill: 0, colour: 0, count: 1, selected: false })
    property color frame: "#185a9d"
    readonly property color tone: ["#e63946", "#2a9d8f", "#7b2cbf"][info.colour] || "#e63946"
    width: 88
    height: 64
    radius: 12
    color: Theme.isDark ? "#f8fafc" : "#ffffff"
    border.color: info.selected ? card.frame : Theme.border
    border.width: info.selected ? 3 : 1
    Row {
        anchors.centerIn: parent
        spacing: 5
        Repeater {
            model: card.info.count
            delegate: Item {
                width: 18
                height: 18
                Rectangle {
                    anchors.centerIn: parent
                    width: card.info.shape === 2 ? 13 : 18
                    height: width
                    rotation: card.info.shape === 2 ? 45 : 0
                    radius: card.info.shape === 0 ? width / 2 : card.info.shape === 1 ? 3 : 1
                    color: card.info.fill === 0 ? card.tone
                         : card.info.fill === 1 ? Qt.rgba(card.tone.r, card.tone.g, card.tone.b, 0x55 / 255)
                         : "transparent"
                    border.color: card.tone
                    border.width: 2
                }
            }
        }
    }
}
