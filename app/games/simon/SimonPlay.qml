import QtQuick
import Kelvara

// The Simon task in play: the counters, the box with the square left or
// right of the centre, and the blue and red buttons; the arrow keys and
// F / J answer too.
Item {
    id: play
    required property SimonSession session
    property color accent
    readonly property color markColor: session.mark === "right" ? "#22c55e" : (session.mark === "wrong" ? "#f43f5e" : Theme.border)
    readonly property color squareColor: session.color === "red" ? "#ef4444" : "#3b82f6"
    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onPressed: (event) => {
        if (event.isAutoRepeat)
            return
        if (event.key === Qt.Key_Left || event.key === Qt.Key_F) {
            play.session.respond("left")
            event.accepted = true
        } else if (event.key === Qt.Key_Right || event.key === Qt.Key_J) {
            play.session.respond("right")
            event.accepted = true
        }
    }

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(16, (play.height - column.implicitHeight) / 2 - 40)
        spacing: 24
        RtStatsRow {
            anchors.horizontalCenter: parent.horizontalCenter
            trial: play.session.trial
            trials: play.session.trials
            hits: play.session.hits
            errors: play.session.errors
            meanRt: play.session.meanRt
        }
        Rectangle {
            objectName: "simonStimulus"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 360
            height: 140
            radius: 20
            color: Theme.surface
            border.width: play.session.mark !== "" ? 3 : 1
            border.color: play.markColor
            Text {
                anchors.centerIn: parent
                text: "+"
                color: Theme.textSecondary
                opacity: 0.4
                font.pixelSize: 24
            }
            // The glow: a wider, faint square behind the square.
            Rectangle {
                visible: square.visible
                anchors.centerIn: square
                width: 84
                height: 84
                radius: 18
                color: play.squareColor
                opacity: 0.28
            }
            Rectangle {
                id: square
                objectName: "simonSquare"
                visible: play.session.stimulusVisible
                width: 64
                height: 64
                radius: 10
                anchors.verticalCenter: parent.verticalCenter
                x: play.session.position === "left" ? 30 : parent.width - 30 - width
                color: play.squareColor
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: L.t("hint_simon_color_rule")
            color: Theme.textSecondary
            font.pixelSize: 13
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 48
            ResponseButton {
                objectName: "answer_left"
                width: 88
                height: 88
                radius: 44
                glyph: "arrow-back"
                keyHint: "← F"
                fill: "#3b82f6"
                onPress: play.session.respond("left")
            }
            ResponseButton {
                objectName: "answer_right"
                width: 88
                height: 88
                radius: 44
                glyph: "arrow-forward"
                keyHint: "→ J"
                fill: "#ef4444"
                onPress: play.session.respond("right")
            }
        }
    }
}
