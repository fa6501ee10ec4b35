import QtQuick
import Kelvara

// Lexical decision in play: the trial and the counts, the string on a card
// that turns green or red with the answer, and the two answers (← or F for
// Word, → or J for Not a word).
Item {
    id: play
    required property WordQuizSession session
    property color accent
    readonly property bool answered: session.chosen >= 0
    readonly property bool answeredRight: answered && session.chosen === session.rightOption
    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onPressed: (event) => {
        if (event.isAutoRepeat)
            return
        if (event.key === Qt.Key_Left || event.key === Qt.Key_F) {
            play.session.choose(0)
            event.accepted = true
        } else if (event.key === Qt.Key_Right || event.key === Qt.Key_J) {
            play.session.choose(1)
            event.accepted = true
        }
    }

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(12, (play.height - column.implicitHeight) / 2 - 30)
        width: Math.min(play.width - 32, 560)
        spacing: 18

        Text {
            objectName: "ldProgress"
            anchors.horizontalCenter: parent.horizontalCenter
            text: play.session.round + "/" + play.session.rounds + "   ✓ " + play.session.correct + " · ✗ " + play.session.wrong
            color: Theme.text
            font.pixelSize: 17
            font.weight: Font.Bold
        }
        Rectangle {
            objectName: "ldCard"
            width: parent.width
            height: 170
            radius: 24
            color: !play.answered ? Theme.surface : (play.answeredRight ? "#34d399" : "#f43f5e")
            border.color: Theme.border
            border.width: play.answered ? 0 : 1
            Behavior on color { ColorAnimation { duration: 90 } }
            Text {
                objectName: "ldPrompt"
                anchors.fill: parent
                anchors.margins: 18
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.Fit
                minimumPixelSize: 18
                text: play.session.prompt
                color: play.answered ? "#ffffff" : Theme.text
                font.pixelSize: 52
                font.weight: Font.Black
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: L.t("ldHint")
            color: Theme.textSecondary
            font.pixelSize: 15
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14
            ResponseButton {
                objectName: "ldWord"
                width: (column.width - 14) / 2
                height: 86
                enabled: !play.answered
                fill: "#34d399"
                glyph: "checkmark"
                label: L.t("ldWordBtn")
                labelSize: 18
                keyHint: "← F"
                onPress: play.session.choose(0)
            }
            ResponseButton {
                objectName: "ldNonword"
                width: (column.width - 14) / 2
                height: 86
                enabled: !play.answered
                fill: "#f43f5e"
                glyph: "close"
                label: L.t("ldNonwordBtn")
                labelSize: 18
                keyHint: "→ J"
                onPress: play.session.choose(1)
            }
        }
    }
}
