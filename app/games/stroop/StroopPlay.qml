pragma ComponentBehavior: Bound
import QtQuick
import Kelvara

// The colour-word Stroop game in play: the counters and the running time,
// the word in its ink, the hint of the answer mode and the four colour
// buttons. Keys 1-4 press the buttons in their order, and R, B, G, Y by the
// colour's initial.
Item {
    id: play
    required property StroopSession session
    property color accent
    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onPressed: (event) => {
        if (event.isAutoRepeat)
            return
        const colours = play.session.colours
        for (let i = 0; i < colours.length; ++i) {
            const name = colours[i].name
            // Qt.Key_A to Qt.Key_Z are the letters' upper-case codes.
            if (event.key === Qt.Key_1 + i || event.key === name.toUpperCase().charCodeAt(0)) {
                play.session.respond(name)
                event.accepted = true
                return
            }
        }
    }

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(16, (play.height - column.implicitHeight) / 2 - 40)
        width: Math.min(play.width - 32, 620)
        spacing: 26
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18
            RtStatsRow {
                trial: play.session.trial
                trials: play.session.trials
                hits: play.session.hits
                errors: play.session.errors
            }
            Text {
                objectName: "stroopElapsed"
                text: play.session.elapsed.toFixed(1) + " " + L.t("secShort")
                color: Theme.textSecondary
                font.pixelSize: 18
                font.weight: Font.DemiBold
            }
        }
        Item {
            width: parent.width
            height: 120
            Text {
                objectName: "stroopWord"
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: play.session.word
                color: play.session.inkHex !== "" ? play.session.inkHex : Theme.text
                font.pixelSize: 56
                font.weight: Font.Black
                font.letterSpacing: 4
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 28
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L.t(play.session.byWord ? "stroopHintWord" : "stroopHintInk")
            color: Theme.textSecondary
            font.pixelSize: 15
            wrapMode: Text.Wrap
        }
        Grid {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            readonly property int perRow: column.width >= 4 * 140 + 3 * 10 ? 4 : 2
            columns: perRow
            spacing: 10
            Repeater {
                model: play.session.colours
                delegate: ResponseButton {
                    required property var modelData
                    required property int index
                    objectName: "colour_" + modelData.name
                    width: buttons.perRow === 4 ? 140 : Math.min(170, (column.width - 10) / 2)
                    height: 64
                    fill: modelData.hex
                    label: modelData.label
                    keyHint: (index + 1) + " " + modelData.name.charAt(0).toUpperCase()
                    onPress: play.session.respond(modelData.name)
                }
            }
        }
    }
}
