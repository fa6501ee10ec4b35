pragma ComponentBehavior: Bound
import QtQuick
import Kelvara

// Trail making in play: circles done, errors and time; the next label; the
// canvas with the path drawn through the circles done. Circles sit at
// fractions of the canvas, so a window resized mid-run keeps them all in
// reach; a tap reaching the next circle counts for it even where circles
// overlap.
Item {
    id: play
    required property TrailSession session
    property color accent
    readonly property var gradient: session.gradient
    readonly property var circles: session.circles

    Column {
        id: head
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        spacing: 8
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18
            Text { text: play.session.next + "/" + play.session.total; color: Theme.text; font.pixelSize: 18; font.weight: Font.Bold }
            Text { text: "✗ " + play.session.errors; color: "#f43f5e"; font.pixelSize: 18; font.weight: Font.Bold }
            Text { text: play.session.elapsed.toFixed(1) + " " + L.t("secShort"); color: Theme.textSecondary; font.pixelSize: 18 }
        }
        Text {
            objectName: "trailNext"
            anchors.horizontalCenter: parent.horizontalCenter
            text: play.session.nextLabel !== "" ? L.t("nextLabel") + ": " + play.session.nextLabel : L.t("done")
            color: Theme.text
            font.pixelSize: 20
            font.weight: Font.Black
        }
    }
    Rectangle {
        id: canvas
        objectName: "trailCanvas"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: head.bottom
        anchors.topMargin: 14
        width: Math.min(play.width - 32, 600)
        height: Math.min(0.55 * play.height, 460, play.height - head.height - 40)
        radius: 12
        color: Theme.surface
        border.color: Theme.border
        border.width: Theme.isDark ? 1 : 0
        onWidthChanged: play.session.setCanvas(width, height)
        onHeightChanged: play.session.setCanvas(width, height)

        // The path through the circles done.
        Repeater {
            model: Math.max(0, play.session.next - 1)
            delegate: Rectangle {
                id: segment
                required property int index
                readonly property var a: play.circles[index]
                readonly property var b: play.circles[index + 1]
                readonly property real ax: a ? a.x * canvas.width : 0
                readonly property real ay: a ? a.y * canvas.height : 0
                readonly property real bx: b ? b.x * canvas.width : 0
                readonly property real by: b ? b.y * canvas.height : 0
                x: ax
                y: ay - 2
                width: Math.hypot(bx - ax, by - ay)
                height: 4
                radius: 2
                color: play.gradient[0]
                transformOrigin: Item.Left
                rotation: Math.atan2(by - ay, bx - ax) * 180 / Math.PI
            }
        }
        Repeater {
            model: play.circles.length
            delegate: Rectangle {
                id: circle
                required property int index
                readonly property var info: play.circles[index] || ({ label: "", x: 0, y: 0, done: false })
                objectName: "trailCircle_" + index
                width: 44
                height: 44
                radius: 22
                x: circle.info.x * canvas.width - 22
                y: circle.info.y * canvas.height - 22
                color: circle.info.done ? play.gradient[0] : Theme.card
                border.color: circle.info.done ? play.gradient[0] : Theme.textSecondary
                border.width: 2
                Text {
                    anchors.centerIn: parent
                    text: circle.info.label
                    color: circle.info.done ? "#ffffff" : Theme.text
                    font.pixelSize: 15
                    font.weight: Font.Bold
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            onPressed: (mouse) => play.session.tapAt(mouse.x, mouse.y, canvas.width, canvas.height)
        }
    }
}
