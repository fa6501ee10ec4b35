pragma ComponentBehavior: Bound
import QtQuick
import Kelvara

// Task switching in play: the counters, the badge naming the task (↻ on a
// switch), the stimulus (in the pair, the part judged in the task's colour
// and the other faded) and the two answers; ← / F and → / J answer too.
Item {
    id: play
    required property SwitchingSession session
    property color accent
    readonly property var gradient: session.gradient
    readonly property var tasks: session.tasks
    readonly property var task: tasks.length === 2 ? tasks[session.task] : ({ cueKey: "", icon: "text", color: "#888888", number: true })
    readonly property real side: Math.max(160, Math.min(play.width - 36, 320))
    readonly property color markColor: session.mark === "right" ? "#22c55e" : (session.mark === "wrong" ? "#f43f5e" : Theme.textSecondary)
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

    function label(side) {
        return play.task[side + "Key"] !== undefined ? L.t(play.task[side + "Key"]) : (play.task[side + "Text"] ?? "")
    }

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(16, (play.height - column.implicitHeight) / 2 - 40)
        spacing: 18
        RtStatsRow {
            anchors.horizontalCenter: parent.horizontalCenter
            trial: play.session.trial
            trials: play.session.trials
            hits: play.session.hits
            errors: play.session.errors
            meanRt: play.session.meanRt
        }
        Rectangle {
            objectName: "switchBadge"
            anchors.horizontalCenter: parent.horizontalCenter
            width: badgeRow.implicitWidth + 28
            height: 40
            radius: 20
            color: play.task.color
            Row {
                id: badgeRow
                anchors.centerIn: parent
                spacing: 8
                Icon { name: play.task.icon; color: "#ffffff"; size: 20; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: L.t("switchJudge") + ": " + L.t(play.task.cueKey)
                          + (play.session.isSwitch && play.session.stimulusVisible ? "  ↻" : "")
                    color: "#ffffff"
                    font.pixelSize: 16
                    font.weight: Font.Black
                }
            }
        }
        Rectangle {
            objectName: "switchStimulus"
            anchors.horizontalCenter: parent.horizontalCenter
            width: play.side
            height: play.side
            radius: 24
            color: play.session.mark === "right" ? "#2222c55e" : (play.session.mark === "wrong" ? "#22f43f5e" : Theme.surface)
            border.width: 2
            border.color: play.markColor
            Text {
                anchors.centerIn: parent
                visible: !play.session.stimulusVisible
                text: "•"
                color: Theme.textSecondary
                font.pixelSize: play.side * 0.4
            }
            // The pair: the part judged now in the task's colour.
            Row {
                anchors.centerIn: parent
                visible: play.session.stimulusVisible && play.session.stimMode === "mix"
                Text {
                    text: play.session.numberPart
                    color: play.task.number ? play.task.color : Theme.textSecondary
                    opacity: play.task.number ? 1 : 0.3
                    font.pixelSize: play.side * 0.42
                    font.weight: Font.Black
                }
                Text {
                    text: play.session.letterPart
                    color: play.task.number ? Theme.textSecondary : play.task.color
                    opacity: play.task.number ? 0.3 : 1
                    font.pixelSize: play.side * 0.42
                    font.weight: Font.Black
                }
            }
            Text {
                anchors.centerIn: parent
                visible: play.session.stimulusVisible && play.session.stimMode !== "mix"
                text: play.session.full
                color: play.task.color
                font.pixelSize: play.side * (play.session.stimMode === "num3" ? 0.3 : 0.36)
                font.weight: Font.Black
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            ResponseButton {
                objectName: "answer_left"
                width: (play.side - 12) / 2
                height: 60
                label: "← " + play.label("left")
                keyHint: "F"
                fill: play.gradient[0]
                onPress: play.session.respond("left")
            }
            ResponseButton {
                objectName: "answer_right"
                width: (play.side - 12) / 2
                height: 60
                label: play.label("right") + " →"
                keyHint: "J"
                fill: play.gradient[1]
                onPress: play.session.respond("right")
            }
        }
    }
}
