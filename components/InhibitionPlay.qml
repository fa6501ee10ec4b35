pragma ComponentBehavior: Bound
import QtQuick
import Kelvara

// A response-inhibition run in play, by the current trial's paradigm:
// go/no-go shows the round pad (green GO, red NO, blank between), which is
// pressed; the stop signal shows the box (GO, then maybe ✋, then ✓ or ✗)
// and the GO button. Space, Enter or J press as the pad or button does.
Item {
    id: play
    required property InhibitionSession session
    property color accent
    // The inhibition screen shows which paradigm the trial is.
    property bool showBadge: false
    property int padSize: 240
    property int boxSize: 200
    readonly property var gradient: session.gradient
    readonly property bool stopTrial: session.paradigm === "ss"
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
        width: Math.min(play.width - 32, 560)
        spacing: 20

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18
            Text { text: play.session.trial + " / " + play.session.trials; color: Theme.text; font.pixelSize: 18; font.weight: Font.Bold }
            Text {
                text: "✓ " + (play.stopTrial ? play.session.hits : play.session.hits + play.session.correctRejections)
                color: "#22c55e"; font.pixelSize: 18; font.weight: Font.Bold
            }
            Text {
                visible: play.stopTrial
                text: "✋ " + play.session.correctRejections
                color: "#3b82f6"; font.pixelSize: 18; font.weight: Font.Bold
            }
            Text { text: "✗ " + (play.session.misses + play.session.falseAlarms); color: "#f43f5e"; font.pixelSize: 18; font.weight: Font.Bold }
            Text {
                visible: play.stopTrial && !play.showBadge
                text: play.session.meanRt + " " + L.t("unitMs")
                color: Theme.textSecondary; font.pixelSize: 18; font.weight: Font.Bold
            }
        }
        Text {
            objectName: "inhibitionBadge"
            visible: play.showBadge
            anchors.horizontalCenter: parent.horizontalCenter
            text: play.stopTrial ? L.t("stopSignal") : "Go/No-Go"
            color: Theme.textSecondary
            font.pixelSize: 13
            font.weight: Font.Bold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1
        }
        // Go/no-go: the pad is the response.
        Rectangle {
            id: pad
            objectName: "goNoGoPad"
            visible: !play.stopTrial
            anchors.horizontalCenter: parent.horizontalCenter
            width: play.padSize
            height: width
            radius: width / 2
            color: play.session.view === "go" ? "#22c55e" : (play.session.view === "nogo" ? "#f43f5e" : Theme.surface)
            border.color: Theme.border
            border.width: play.session.view === "" ? 1 : 0
            scale: padArea.pressed ? 0.95 : 1
            Behavior on scale { NumberAnimation { duration: 70 } }
            Accessible.role: Accessible.Button
            Accessible.name: L.t("goNoGoHint")
            Text {
                anchors.centerIn: parent
                text: play.session.view === "go" ? "GO" : (play.session.view === "nogo" ? "NO" : "•")
                color: play.session.view === "" ? Theme.textSecondary : "#ffffff"
                font.pixelSize: play.session.view === "" ? 40 : 54
                font.weight: Font.Black
            }
            MouseArea {
                id: padArea
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onPressed: play.session.press()
            }
        }
        // Stop signal: the box shows the state; the GO button is the response.
        Rectangle {
            objectName: "stopSignalBox"
            visible: play.stopTrial
            readonly property string state: play.session.mark === "right" ? "right"
                                          : play.session.mark === "wrong" ? "wrong" : play.session.view
            readonly property color stateColor: state === "right" || state === "go" ? "#22c55e"
                                              : state === "wrong" || state === "stop" ? "#f43f5e" : "#444444"
            anchors.horizontalCenter: parent.horizontalCenter
            width: play.boxSize
            height: width
            radius: 26
            color: Qt.rgba(stateColor.r, stateColor.g, stateColor.b, 0.2)
            border.color: stateColor
            border.width: 3
            Text {
                anchors.centerIn: parent
                text: parent.state === "right" ? "✓" : parent.state === "wrong" ? "✗"
                    : parent.state === "go" ? L.t("goBtn") : parent.state === "stop" ? "✋" : "•"
                color: parent.stateColor
                font.pixelSize: parent.state === "go" ? 48 : 64
                font.weight: Font.Black
            }
        }
        ResponseButton {
            objectName: "goButton"
            visible: play.stopTrial
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(column.width, 320)
            height: 72
            radius: 22
            label: L.t("goBtn")
            labelSize: 24
            keyHint: "Space"
            fill: play.gradient[0]
            fillEnd: play.gradient[1]
            onPress: play.session.press()
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L.t(play.stopTrial ? "stopHint" : "goNoGoHint")
            color: Theme.textSecondary
            font.pixelSize: 15
            wrapMode: Text.Wrap
        }
    }
}
