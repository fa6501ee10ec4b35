pragma ComponentBehavior: Bound
import QtQuick
import Kelvara

// The test in play: the time left and the counters, the box that shows a
// letter or the fixation and is pressed (or Space, Enter, J), and STOP.
Item {
    id: play
    required property CptSession session
    property color accent
    readonly property var gradient: session.gradient
    readonly property color markColor: session.mark === "right" ? "#22c55e" : "#f43f5e"
    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onPressed: (event) => {
        if (event.isAutoRepeat)
            return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_J) {
            play.session.press()
            event.accepted = true
        }
    }

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(16, (play.height - column.implicitHeight) / 2 - 40)
        width: Math.min(play.width - 32, 520)
        spacing: 20

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            Text {
                objectName: "cptRemaining"
                text: Math.floor(play.session.remaining / 60) + ":" + ("0" + play.session.remaining % 60).slice(-2)
                color: play.gradient[1]
                font.pixelSize: 18
                font.weight: Font.Bold
            }
            Text { text: "✓ " + play.session.hits; color: "#22c55e"; font.pixelSize: 18; font.weight: Font.Bold }
            Text { text: "✗o " + play.session.omissions; color: "#f43f5e"; font.pixelSize: 18; font.weight: Font.Bold }
            Text { text: "✗c " + play.session.commissions; color: "#fbbf24"; font.pixelSize: 18; font.weight: Font.Bold }
            Text { text: play.session.closed + "t"; color: Theme.textSecondary; font.pixelSize: 18; font.weight: Font.Bold }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L.t("cptHint")
            color: Theme.textSecondary
            font.pixelSize: 15
            wrapMode: Text.Wrap
        }
        Rectangle {
            objectName: "cptBox"
            readonly property bool showing: play.session.letter !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            height: 240
            radius: 28
            color: play.session.mark !== "" ? Qt.rgba(play.markColor.r, play.markColor.g, play.markColor.b, 0.2) : Theme.surface
            border.color: play.session.mark !== "" ? play.markColor : (showing && play.session.isX ? "#fbbf24" : Theme.border)
            border.width: play.session.mark !== "" || showing ? 3 : 1
            scale: boxArea.pressed ? 0.97 : 1
            Behavior on scale { NumberAnimation { duration: 60 } }
            Accessible.role: Accessible.Button
            Accessible.name: L.t("cptHint")
            Text {
                anchors.centerIn: parent
                text: parent.showing ? play.session.letter : "+"
                opacity: parent.showing ? 1 : 0.4
                color: parent.showing && play.session.isX ? "#fbbf24" : Theme.text
                font.pixelSize: parent.showing ? 120 : 48
                font.weight: Font.Black
            }
            MouseArea {
                id: boxArea
                anchors.fill: parent
                onPressed: play.session.press()
            }
        }
        StopButton {
            objectName: "cptStop"
            anchors.horizontalCenter: parent.horizontalCenter
            onClicked: play.session.stopRun()
        }
    }
}
