pragma ComponentBehavior: Bound
import QtQuick
import Kelvara

// Card sorting in play: the counts above, the four reference cards and the
// card to sort below them. Tap a reference card or press 1 to 4; the rule
// is never shown.
Item {
    id: play
    required property WcstSession session
    property color accent
    readonly property var references: session.references
    readonly property color violet: "#d04ed6"
    readonly property real refWidth: Math.min(120, (width - 32 - 3 * 10) / 4)
    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onPressed: (event) => {
        const ref = [Qt.Key_1, Qt.Key_2, Qt.Key_3, Qt.Key_4].indexOf(event.key)
        if (ref >= 0 && !event.isAutoRepeat) {
            play.session.sort(ref)
            event.accepted = true
        }
    }

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(12, (play.height - column.implicitHeight) / 2 - 40)
        spacing: 22

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            Text {
                objectName: "wcstTrial"
                text: play.session.trial + "/" + play.session.trials
                color: Theme.text
                font.pixelSize: 18
                font.weight: Font.Bold
            }
            Text {
                objectName: "wcstCorrect"
                text: "✓ " + play.session.correct
                color: "#22c55e"
                font.pixelSize: 18
                font.weight: Font.Bold
            }
            Text {
                objectName: "wcstErrors"
                text: "✗ " + play.session.errors
                color: "#f43f5e"
                font.pixelSize: 18
                font.weight: Font.Bold
            }
            Text {
                objectName: "wcstPerseverative"
                text: "↻ " + play.session.perseverative
                color: play.violet
                font.pixelSize: 18
                font.weight: Font.Bold
            }
            Text {
                text: play.session.elapsedText + " " + L.t("secShort")
                color: Theme.textSecondary
                font.pixelSize: 18
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(play.width - 32, 460)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: L.t("wcstHint")
            color: Theme.textSecondary
            font.pixelSize: 14
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            Repeater {
                model: play.references
                delegate: WcstCard {
                    id: ref
                    required property int index
                    required property var modelData
                    readonly property bool marked: play.session.feedbackReference === index
                    objectName: "reference_" + index
                    card: modelData
                    width: play.refWidth
                    height: play.refWidth * 1.3
                    symbolSize: 18
                    border.width: marked ? 3 : 1
                    border.color: marked ? (play.session.feedbackRight ? "#22c55e" : "#f43f5e") : Theme.border
                    scale: area.pressed ? 0.95 : (marked ? 1.04 : 1)
                    Behavior on scale { SpringAnimation { spring: 4; damping: 0.3 } }
                    Accessible.role: Accessible.Button
                    MouseArea {
                        id: area
                        anchors.fill: parent
                        enabled: play.session.feedbackReference < 0
                        onClicked: play.session.sort(ref.index)
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: parent.bottom
                        anchors.topMargin: 4
                        text: String(ref.index + 1)
                        color: Theme.textSecondary
                        font.pixelSize: 12
                    }
                }
            }
        }

        Item { width: 1; height: 6 }

        WcstCard {
            id: current
            objectName: "wcstCard"
            anchors.horizontalCenter: parent.horizontalCenter
            card: play.session.card
            width: 190
            height: 130
            symbolSize: 28
            border.width: 3
            border.color: play.violet
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0.816, 0.306, 0.839, 0.14) }
                GradientStop { position: 1; color: Qt.rgba(0.816, 0.306, 0.839, 0.03) }
            }
            // A new card slides in.
            onCardChanged: enter.restart()
            NumberAnimation { id: enter; target: current; property: "opacity"; from: 0.2; to: 1; duration: 180 }
        }
    }
}
