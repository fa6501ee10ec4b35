pragma ComponentBehavior: Bound
import QtQuick
import Kelvara

// The flanker task in play: the counters, the arrow row (answer the centre
// one) and the two answer buttons; the arrow keys and F / J answer too.
Item {
    id: play
    required property FlankerSession session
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
        spacing: 28
        RtStatsRow {
            anchors.horizontalCenter: parent.horizontalCenter
            trial: play.session.trial
            trials: play.session.trials
            hits: play.session.hits
            errors: play.session.errors
            meanRt: play.session.meanRt
        }
        Rectangle {
            objectName: "flankerStimulus"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 360
            height: 120
            radius: 20
            color: Theme.surface
            border.width: play.session.mark !== "" ? 3 : 1
            border.color: play.markColor
            Row {
                anchors.centerIn: parent
                visible: play.session.stimulusVisible
                spacing: 0
                Repeater {
                    model: play.session.row.split("")
                    delegate: Item {
                        id: place
                        required property string modelData
                        required property int index
                        readonly property bool centre: index === 2
                        width: centre ? 72 : 48
                        height: 60
                        Icon {
                            anchors.centerIn: parent
                            visible: place.modelData !== "-"
                            name: place.modelData === "<" ? "arrow-back" : "arrow-forward"
                            size: place.centre ? 56 : 36
                            color: !place.centre ? "#888888"
                                   : (play.session.mark === "right" ? "#22c55e"
                                      : (play.session.mark === "wrong" ? "#f43f5e" : Theme.text))
                        }
                        Text {
                            anchors.centerIn: parent
                            visible: place.modelData === "-"
                            text: "—"
                            color: "#888888"
                            font.pixelSize: 36
                        }
                    }
                }
            }
            Text {
                anchors.centerIn: parent
                visible: !play.session.stimulusVisible
                text: "•"
                color: Theme.textSecondary
                opacity: 0.5
                font.pixelSize: 40
            }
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
                fill: play.gradient[0]
                onPress: play.session.respond("left")
            }
            ResponseButton {
                objectName: "answer_right"
                width: 88
                height: 88
                radius: 44
                glyph: "arrow-forward"
                keyHint: "→ J"
                fill: play.gradient[1]
                onPress: play.session.respond("right")
            }
        }
    }
}
