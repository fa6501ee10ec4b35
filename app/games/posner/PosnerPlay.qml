pragma ComponentBehavior: Bound
import QtQuick
import Kelvara

// Spatial cueing in play: the counters with the running validity effect,
// the box with its two target rings and the centre (the cue, then the
// fixation), and the two answer buttons; ← / F and → / J answer too.
Item {
    id: play
    required property PosnerSession session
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

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(16, (play.height - column.implicitHeight) / 2 - 40)
        spacing: 24
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18
            RtStatsRow {
                trial: play.session.trial
                trials: play.session.trials
                hits: play.session.hits
                errors: play.session.errors
                meanRt: play.session.meanRt
            }
            Text {
                text: "VE " + play.session.validityEffect
                color: "#fbbf24"
                font.pixelSize: 18
                font.weight: Font.Bold
            }
        }
        Rectangle {
            objectName: "posnerBox"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 380
            height: 130
            radius: 20
            color: Theme.surface
            border.width: 2
            border.color: play.markColor
            Row {
                anchors.centerIn: parent
                spacing: 60
                Repeater {
                    model: ["left", "centre", "right"]
                    delegate: Item {
                        id: place
                        required property string modelData
                        width: place.modelData === "centre" ? 60 : 50
                        height: 60
                        // A target ring on each side, the dot in the target's.
                        Rectangle {
                            visible: place.modelData !== "centre"
                            anchors.centerIn: parent
                            width: 50
                            height: 50
                            radius: 25
                            color: "transparent"
                            border.color: Theme.border
                            border.width: 2
                            Rectangle {
                                objectName: "posnerDot_" + place.modelData
                                anchors.centerIn: parent
                                visible: play.session.stimulusVisible && play.session.side === place.modelData
                                width: 30
                                height: 30
                                radius: 15
                                color: play.gradient[1]
                            }
                        }
                        Icon {
                            anchors.centerIn: parent
                            visible: place.modelData === "centre" && play.session.cueVisible && play.session.cue !== "none"
                            name: play.session.cue === "left" ? "arrow-back" : "arrow-forward"
                            color: "#fbbf24"
                            size: 36
                        }
                        Text {
                            anchors.centerIn: parent
                            visible: place.modelData === "centre" && !(play.session.cueVisible && play.session.cue !== "none")
                            text: "+"
                            color: play.session.cueVisible ? "#fbbf24" : Theme.textSecondary
                            font.pixelSize: play.session.cueVisible ? 36 : 28
                            font.weight: Font.Bold
                        }
                    }
                }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: L.t("posnerHint")
            color: Theme.textSecondary
            font.pixelSize: 14
        }
        LeftRightPad {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 72
            colors: play.gradient
            onAnswer: (side) => play.session.respond(side)
        }
    }
}
