pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvara

// Digit span in play: the digits one at a time, then a field for the
// recall, checked by itself once all digits are in; the field's border and
// a line below tell right or wrong (with the sequence that was shown).
Item {
    id: play
    required property DigitSpanSession session
    property color accent
    readonly property var gradient: session.gradient
    readonly property bool showing: session.stage === "show"
    readonly property color markColor: session.feedback === "right" ? "#22c55e" : (session.feedback === "wrong" ? "#f43f5e" : Theme.border)

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(16, (play.height - column.implicitHeight) / 2 - 40)
        width: Math.min(play.width - 32, 520)
        spacing: 20

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: play.showing ? L.t("memorize") + " (" + play.session.length + ")"
                               : L.t(play.session.backward ? "typeReversed" : "typeAsShown")
            color: Theme.text
            font.pixelSize: 20
            font.weight: Font.Bold
        }
        Rectangle {
            objectName: "digitBox"
            visible: play.showing
            anchors.horizontalCenter: parent.horizontalCenter
            width: 180
            height: 180
            radius: 28
            color: Theme.surface
            border.color: Theme.border
            Text {
                objectName: "digitShown"
                anchors.centerIn: parent
                text: play.session.lit >= 0 ? play.session.lit : ""
                color: play.gradient[0]
                font.pixelSize: 110
                font.weight: Font.Black
            }
        }
        Text {
            visible: !play.showing
            anchors.horizontalCenter: parent.horizontalCenter
            text: L.t("lengthLabel") + ": " + play.session.length + " · " + L.t("round") + " " + play.session.round
            color: Theme.textSecondary
            font.pixelSize: 15
        }
        TextField {
            id: field
            objectName: "digitField"
            visible: !play.showing
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 60 + 34 * play.session.length)
            height: 64
            horizontalAlignment: TextInput.AlignHCenter
            font.pixelSize: 32
            font.weight: Font.Bold
            font.letterSpacing: 6
            color: Theme.text
            maximumLength: play.session.length
            inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
            readOnly: play.session.feedback !== ""
            Accessible.name: L.t(play.session.backward ? "typeReversed" : "typeAsShown")
            background: Rectangle {
                radius: 16
                color: Theme.surface
                border.color: play.markColor
                border.width: play.session.feedback !== "" ? 3 : 1
                // One dot a digit while nothing is typed (also with focus,
                // where the style would hide a centred placeholder).
                Text {
                    anchors.centerIn: parent
                    visible: field.text === "" && field.preeditText === ""
                    text: "•".repeat(play.session.length)
                    color: Theme.textSecondary
                    font.pixelSize: 28
                    font.letterSpacing: 8
                }
            }
            // Only digits stay, at most the sequence's length.
            onTextEdited: {
                const kept = play.session.type(text)
                if (kept !== text)
                    text = kept
            }
            onVisibleChanged: {
                if (visible) {
                    text = ""
                    forceActiveFocus()
                }
            }
        }
        Text {
            visible: !play.showing && play.session.feedback === ""
            anchors.horizontalCenter: parent.horizontalCenter
            text: play.session.typed.length + "/" + play.session.length + " — " + L.t("hint_autocheck")
            color: Theme.textSecondary
            font.pixelSize: 13
            font.italic: true
        }
        Row {
            objectName: "digitFeedback"
            visible: play.session.feedback !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: play.session.feedback === "right" ? "checkmark-circle" : "close-circle"
                color: play.markColor
                size: 24
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: play.session.feedback === "right" ? L.t("msg_correct_level_up")
                                                        : L.t("label_was") + ": " + play.session.expectedText
                color: play.markColor
                font.pixelSize: 17
                font.weight: Font.Bold
            }
        }
    }
}
