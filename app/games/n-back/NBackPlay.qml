pragma ComponentBehavior: Bound
import QtQuick
import Kelvara

// N-back in play: the counters, the 3×3 grid with the lit cell, in dual
// mode the letter disc, and the answer buttons. A (or Space in single mode)
// answers a position match, L a letter match.
Item {
    id: play
    required property NBackSession session
    property color accent
    readonly property var gradient: session.gradient
    readonly property real side: Math.max(180, Math.min(play.width - 48, play.height - 300, 420))
    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onPressed: (event) => {
        if (event.isAutoRepeat)
            return
        if (event.key === Qt.Key_A || (!play.session.dual && event.key === Qt.Key_Space)) {
            play.session.respondPosition()
            event.accepted = true
        } else if (play.session.dual && event.key === Qt.Key_L) {
            play.session.respondLetter()
            event.accepted = true
        }
    }

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(12, (play.height - column.implicitHeight) / 2 - 30)
        spacing: 18
        RtStatsRow {
            anchors.horizontalCenter: parent.horizontalCenter
            trial: play.session.trial
            trials: play.session.trials
            hits: play.session.hits
            errors: play.session.errors
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: play.side + (play.session.dual ? 110 : 0)
            height: play.side
            Grid {
                id: grid
                objectName: "nBackGrid"
                columns: 3
                spacing: 6
                Repeater {
                    model: 9
                    Rectangle {
                        required property int index
                        objectName: "cell_" + index
                        readonly property bool lit: play.session.litCell === index
                        width: (play.side - 12) / 3
                        height: width
                        radius: 14
                        color: lit ? play.gradient[0] : Theme.surface
                        border.color: lit ? Qt.lighter(play.gradient[0], 1.3) : Theme.border
                        border.width: lit ? 2 : 1
                        scale: lit ? 1.04 : 1
                        Behavior on color { ColorAnimation { duration: 90 } }
                        Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutBack } }
                    }
                }
            }
            Rectangle {
                objectName: "nBackLetter"
                visible: play.session.dual
                anchors.left: grid.right
                anchors.leftMargin: 30
                anchors.verticalCenter: grid.verticalCenter
                width: 80
                height: 80
                radius: 40
                color: play.session.letter !== "" ? play.gradient[1] : Theme.surface
                border.color: Theme.border
                border.width: play.session.letter !== "" ? 0 : 1
                Text {
                    anchors.centerIn: parent
                    text: play.session.letter
                    color: "#ffffff"
                    font.pixelSize: 40
                    font.weight: Font.Black
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            ResponseButton {
                objectName: "nBackPosition"
                width: play.session.dual ? Math.min(200, (play.side - 12) / 2) : Math.min(300, play.side)
                height: 64
                enabled: !play.session.warmup && !play.session.positionAnswered
                fill: play.session.warmup ? Theme.surface : (play.session.positionAnswered ? "#6b7280" : play.gradient[1])
                textColor: play.session.warmup ? Theme.textSecondary : "#ffffff"
                label: play.session.warmup ? L.t("warmup") : (play.session.dual ? L.t("nBackPositionBtn") : L.t("match"))
                keyHint: play.session.dual ? "A" : "A · Space"
                onPress: play.session.respondPosition()
            }
            ResponseButton {
                objectName: "nBackSound"
                visible: play.session.dual
                width: Math.min(200, (play.side - 12) / 2)
                height: 64
                enabled: !play.session.warmup && !play.session.letterAnswered
                fill: play.session.warmup ? Theme.surface : (play.session.letterAnswered ? "#6b7280" : play.gradient[0])
                textColor: play.session.warmup ? Theme.textSecondary : "#ffffff"
                label: play.session.warmup ? L.t("warmup") : L.t("nBackSoundBtn")
                keyHint: "L"
                onPress: play.session.respondLetter()
            }
        }
        Text {
            objectName: "nBackHint"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(play.width - 32, 520)
            horizontalAlignment: Text.AlignHCenter
            text: play.session.dual ? L.tf("nBackDualHint", { n: play.session.depth }) : L.t("nBackHint")
            color: Theme.textSecondary
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
    }
}
