pragma ComponentBehavior: Bound
import QtQuick
import Kelvara

// Phonemic fluency in play: the time left, the valid words and the letter;
// the field (Enter adds a word) and the words entered, newest first,
// valid in green and the others in red with their mark.
Item {
    id: play
    required property FluencySession session
    property color accent
    readonly property var gradient: session.gradient
    Connections {
        target: play.session
        function onSound(motif: string) { Sound.play(motif) }
    }

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: Math.min(play.width - 32, 600)
        spacing: 14

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 22
            Text {
                objectName: "fluencyClock"
                anchors.verticalCenter: parent.verticalCenter
                text: play.session.remaining + " " + L.t("secShort")
                color: play.session.remaining <= 5 ? "#f43f5e" : Theme.text
                font.pixelSize: 22
                font.weight: Font.Bold
            }
            Text {
                objectName: "fluencyValid"
                anchors.verticalCenter: parent.verticalCenter
                text: "✓ " + play.session.validCount
                color: "#22c55e"
                font.pixelSize: 22
                font.weight: Font.Bold
            }
            Rectangle {
                width: 72
                height: 72
                radius: 18
                color: Theme.surface
                border.color: play.gradient[0]
                border.width: 3
                Text {
                    objectName: "fluencyLetter"
                    anchors.centerIn: parent
                    text: play.session.letter
                    color: Theme.text
                    font.pixelSize: 40
                    font.weight: Font.Black
                }
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: L.t("phonemicHint").replace("{L}", play.session.letter)
            color: Theme.textSecondary
            font.pixelSize: 14
        }
        Row {
            width: parent.width
            spacing: 12
            TypedField {
                id: field
                objectName: "fluencyField"
                width: parent.width - add.width - parent.spacing
                height: 56
                placeholderText: L.t("phonemicPlaceholder").replace("{L}", play.session.letter.toLowerCase())
                accent: play.gradient[0]
                focus: true
                Component.onCompleted: forceActiveFocus()
                onSubmitted: (text) => play.send()
            }
            JuicyButton {
                id: add
                objectName: "fluencyAdd"
                width: 150
                height: 56
                label: "+ " + L.t("phonemicAdd")
                colors: play.gradient
                tint: Theme.useDarkText(play.gradient) ? "#3f2b96" : "#ffffff"
                onPress: play.send()
            }
        }
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: play.session.entries
                delegate: Rectangle {
                    id: chip
                    required property var modelData
                    height: 34
                    width: word.implicitWidth + 24
                    radius: 17
                    color: chip.modelData.valid ? "#2622c55e" : "#26f43f5e"
                    Text {
                        id: word
                        anchors.centerIn: parent
                        text: chip.modelData.word + chip.modelData.mark
                        color: chip.modelData.valid ? "#22c55e" : "#f43f5e"
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
    }
    function send() {
        play.session.submit(field.text)
        field.text = ""
        field.forceActiveFocus()
    }
}
