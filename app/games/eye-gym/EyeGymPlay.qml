pragma ComponentBehavior: Bound
import QtQuick
import Kelvara

// Eye gymnastics in progress: the step, the time left and the close button,
// the step's instruction, the stage, and the programme's progress. The dot
// and the progress bar are placed anew at every frame the window draws.
Item {
    id: play
    required property EyeGymSession session
    property color accent
    readonly property var gradient: session.gradient
    // The window's size, as the stage rule reads it (the header is 64 px).
    readonly property real screenHeight: height + 64
    property var frame: ({ x: 0, y: 0, size: 0, shown: false, progress: 0 })

    function refresh() {
        play.frame = play.session.frame(stage.width, stage.height)
    }

    FrameAnimation {
        running: play.session.phase === GameSession.Playing
        onTriggered: play.refresh()
    }
    Component.onCompleted: refresh()

    Row {
        id: head
        x: 6
        y: 6
        width: play.width - 12
        height: 44
        spacing: 10
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            height: 36
            width: stepText.implicitWidth + 24
            radius: 18
            color: play.gradient[0]
            Text {
                id: stepText
                objectName: "eyeStep"
                anchors.centerIn: parent
                text: play.session.stepNumber + "/" + play.session.stepCount
                color: "#ffffff"
                font.pixelSize: 17
                font.weight: Font.Bold
            }
        }
        Text {
            objectName: "eyeRemaining"
            anchors.verticalCenter: parent.verticalCenter
            width: head.width - stepText.implicitWidth - 24 - close.width - 2 * head.spacing
            text: play.session.remainingSeconds + " " + L.t("secShort")
            color: Theme.text
            font.pixelSize: 20
            font.weight: Font.Bold
        }
        IconButton {
            id: close
            objectName: "eyeClose"
            anchors.verticalCenter: parent.verticalCenter
            glyph: "close"
            diameter: 40
            accessibleName: L.t("a11yCloseExercise")
            onClicked: play.session.restart()
        }
    }
    Text {
        id: instruction
        objectName: "eyeInstruction"
        anchors.top: head.bottom
        anchors.topMargin: 6
        x: 12
        width: play.width - 24
        text: L.t(play.session.instructionKey)
        color: Theme.text
        font.pixelSize: 17
        font.weight: Font.DemiBold
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }
    Rectangle {
        id: stage
        objectName: "eyeStage"
        anchors.top: instruction.bottom
        anchors.topMargin: 10
        x: 6
        width: play.width - 12
        height: Math.min(Math.max(220, play.screenHeight - 240), play.height - y - 26)
        radius: 20
        clip: true
        color: play.session.stage === "palming" ? "#000000" : Theme.surface
        border.color: Theme.border
        border.width: 1
        Behavior on color { ColorAnimation { duration: 400 } }

        // The dot with its soft glow.
        Item {
            id: dot
            objectName: "eyeDot"
            visible: play.session.stage === "dot" && play.frame.shown === true
            readonly property real size: play.frame.size || 0
            x: (play.frame.x || 0) - size / 2
            y: (play.frame.y || 0) - size / 2
            width: size
            height: size
            Rectangle {
                anchors.centerIn: parent
                width: dot.size * 2.2
                height: width
                radius: width / 2
                color: play.gradient[0]
                opacity: 0.18
            }
            Rectangle {
                anchors.centerIn: parent
                width: dot.size * 1.5
                height: width
                radius: width / 2
                color: play.gradient[0]
                opacity: 0.3
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: play.gradient[0]
                border.color: Qt.lighter(play.gradient[0], 1.3)
                border.width: 2
            }
        }
        Column {
            objectName: "eyeFocus"
            visible: play.session.stage === "focus"
            anchors.centerIn: parent
            width: parent.width - 40
            spacing: 10
            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "telescope"; size: 56; color: play.gradient[0] }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: play.session.stepRemainingSeconds + " " + L.t("secShort")
                color: Theme.text
                font.pixelSize: 48
                font.weight: Font.Black
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: L.t("eyeFocusSub")
                color: Theme.textSecondary
                font.pixelSize: 16
                wrapMode: Text.WordWrap
            }
        }
        Column {
            objectName: "eyePalming"
            visible: play.session.stage === "palming"
            anchors.centerIn: parent
            width: parent.width - 40
            spacing: 14
            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "hand-left"; size: 64; color: "#1f2937" }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: L.t("eyePalmBlink")
                color: "#9ca3af"
                font.pixelSize: 17
                wrapMode: Text.WordWrap
            }
        }
    }
    Rectangle {
        anchors.top: stage.bottom
        anchors.topMargin: 12
        x: 6
        width: play.width - 12
        height: 8
        radius: 4
        color: Theme.border
        Rectangle {
            objectName: "eyeProgress"
            width: parent.width * Math.max(0, Math.min(1, play.frame.progress || 0))
            height: parent.height
            radius: 4
            color: play.gradient[0]
        }
    }
}
