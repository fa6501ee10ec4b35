pragma ComponentBehavior: Bound
import QtQuick
import Kelvara

// The attention network test in play: the counters, the running network
// scores, the box with its three rows (cue stars, fixation, the target
// arrow between its flankers) and the two answer buttons; ← / F and → / J
// answer too.
Item {
    id: play
    required property AntSession session
    property color accent
    readonly property var gradient: session.gradient
    readonly property color markColor: session.mark === "right" ? "#22c55e" : (session.mark === "wrong" ? "#f43f5e" : Theme.border)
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

    // Whether a cue star shows in a row now.
    function starIn(row) {
        if (!play.session.cueVisible)
            return false
        const cue = play.session.cue
        if (row === "middle")
            return cue === "center"
        return cue === "double" || (cue === "spatial" && play.session.row === row)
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
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18
            Text { text: "A " + play.session.alerting; color: "#22c55e"; font.pixelSize: 16; font.weight: Font.Bold }
            Text { text: "O " + play.session.orienting; color: "#fbbf24"; font.pixelSize: 16; font.weight: Font.Bold }
            Text { text: "E " + play.session.executive; color: "#ef4444"; font.pixelSize: 16; font.weight: Font.Bold }
        }
        Rectangle {
            objectName: "antBox"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 380
            height: 220
            radius: 20
            color: Theme.surface
            border.width: 2
            border.color: play.markColor
            Column {
                anchors.centerIn: parent
                Repeater {
                    model: ["top", "middle", "bottom"]
                    delegate: Item {
                        id: rowItem
                        required property string modelData
                        readonly property bool target: play.session.stimulusVisible && play.session.row === modelData
                        width: 340
                        height: 66
                        Text {
                            anchors.centerIn: parent
                            visible: play.starIn(rowItem.modelData)
                            text: "*"
                            color: "#fbbf24"
                            font.pixelSize: 36
                            font.weight: Font.Black
                        }
                        Text {
                            anchors.centerIn: parent
                            visible: rowItem.modelData === "middle" && !play.starIn("middle")
                            text: "+"
                            color: Theme.textSecondary
                            font.pixelSize: 22
                        }
                        Row {
                            anchors.centerIn: parent
                            visible: rowItem.target
                            Repeater {
                                model: 5
                                delegate: Item {
                                    id: place
                                    required property int index
                                    readonly property bool centre: index === 2
                                    readonly property string dir: centre || play.session.congruence === "congruent" ? play.session.direction
                                                                : play.session.congruence === "incongruent"
                                                                  ? (play.session.direction === "left" ? "right" : "left") : ""
                                    width: centre ? 40 : 30
                                    height: 40
                                    Icon {
                                        anchors.centerIn: parent
                                        visible: place.dir !== ""
                                        name: place.dir === "left" ? "arrow-back" : "arrow-forward"
                                        size: place.centre ? 32 : 22
                                        color: place.centre ? Theme.text : "#888888"
                                    }
                                    Text {
                                        anchors.centerIn: parent
                                        visible: place.dir === ""
                                        text: "—"
                                        color: "#888888"
                                        font.pixelSize: 22
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
        LeftRightPad {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 64
            colors: play.gradient
            onAnswer: (side) => play.session.respond(side)
        }
    }
}
