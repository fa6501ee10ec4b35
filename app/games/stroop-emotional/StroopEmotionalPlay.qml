pragma ComponentBehavior: Bound
import QtQuick
import Kelvara

// The emotional Stroop game in play: the counters with the running mean and
// threat effect, the hint, the box with the fixation cross or the word in
// its colour (its border tells right or wrong), and the four colour
// buttons. Keys 1-4 press the buttons in their order, and R, G, B, Y by the
// colour's initial.
Item {
    id: play
    required property StroopEmotionalSession session
    property color accent
    readonly property color markColor: session.mark === "right" ? "#22c55e" : (session.mark === "wrong" ? "#f43f5e" : Theme.border)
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
        spacing: 22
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
                objectName: "stroopThreatEffect"
                text: "IT " + play.session.threatEffect
                color: "#ef4444"
                font.pixelSize: 18
                font.weight: Font.Bold
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L.t("stroop2Hint")
            color: Theme.textSecondary
            font.pixelSize: 15
            wrapMode: Text.Wrap
        }
        Rectangle {
            objectName: "stroopEmotionalStimulus"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 320
            height: 130
            radius: 20
            border.width: 2
            border.color: play.markColor
            color: Theme.surface
            Text {
                anchors.centerIn: parent
                visible: !play.session.stimulusVisible
                text: "+"
                color: Theme.textSecondary
                font.pixelSize: 36
            }
            Text {
                objectName: "stroopEmotionalWord"
                anchors.centerIn: parent
                width: parent.width - 24
                horizontalAlignment: Text.AlignHCenter
                visible: play.session.stimulusVisible
                text: play.session.word
                color: play.session.colourHex
                font.pixelSize: 44
                font.weight: Font.Black
                font.letterSpacing: 2
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 22
            }
        }
        Grid {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            readonly property int perRow: column.width >= 4 * 130 + 3 * 10 ? 4 : 2
            columns: perRow
            spacing: 10
            Repeater {
                model: play.session.colours
                delegate: ResponseButton {
                    required property var modelData
                    required property int index
                    objectName: "colour_" + modelData.name
                    width: buttons.perRow === 4 ? 130 : Math.min(160, (column.width - 10) / 2)
                    height: 64
                    fill: modelData.hex
                    label: L.t(modelData.labelKey)
                    keyHint: (index + 1) + " " + modelData.name.charAt(0).toUpperCase()
                    onPress: play.session.respond(modelData.name)
                }
            }
        }
    }
}
