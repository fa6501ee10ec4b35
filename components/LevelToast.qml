import QtQuick
import Kelvara

// Announces an unlocked level or achievement: slides down into place at
// the top of the window, stays for four and a half seconds after the event,
// slides back up. A new level replaces the text and starts again; an
// achievement waits for the one shown before it. Never takes a press.
Item {
    id: toast
    objectName: "levelToast"
    property string labelKey: ""
    readonly property string label: toast.labelKey ? L.t(toast.labelKey) : ""
    // The headline's key and the emoji shown in place of the trophy.
    property string headlineKey: "toast_new_level_unlocked"
    property string emoji: ""
    // Achievements still to announce: [{emoji, nameKey}].
    property var waiting: []

    function next() {
        if (toast.waiting.length === 0)
            return
        const a = toast.waiting[0]
        toast.waiting = toast.waiting.slice(1)
        toast.headlineKey = "achToastTitle"
        toast.emoji = a.emoji
        toast.labelKey = a.nameKey
        show.restart()
    }

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.top: parent.top
    anchors.leftMargin: 16
    anchors.rightMargin: 16
    anchors.topMargin: 56
    height: card.height
    z: 1000
    enabled: false
    opacity: 0
    visible: opacity > 0
    transform: Translate { id: shift; y: -50 }

    Connections {
        target: LevelNews
        function onUnlocked(gameId: string, levelKey: string, labelKey: string) {
            toast.headlineKey = "toast_new_level_unlocked"
            toast.emoji = ""
            toast.labelKey = labelKey
            show.restart()
        }
        function onAchievement(emoji: string, nameKey: string) {
            toast.waiting = toast.waiting.concat([{ emoji: emoji, nameKey: nameKey }])
            if (!show.running)
                toast.next()
        }
    }

    SequentialAnimation {
        id: show
        onFinished: toast.next()
        ParallelAnimation {
            NumberAnimation { target: toast; property: "opacity"; to: 1; duration: 200 }
            SpringAnimation { target: shift; property: "y"; to: 0; spring: 3; damping: 0.3; epsilon: 0.25 }
        }
        // 4500 ms after the event in all.
        PauseAnimation { duration: 4300 }
        ParallelAnimation {
            NumberAnimation { target: toast; property: "opacity"; to: 0; duration: 250 }
            NumberAnimation { target: shift; property: "y"; to: -50; duration: 250; easing.type: Easing.InCubic }
        }
    }

    Rectangle {
        id: card
        width: Math.min(parent.width, 460)
        anchors.horizontalCenter: parent.horizontalCenter
        height: row.implicitHeight + 24
        radius: 16
        color: "#0f172a"
        border.color: "#fbbf24"
        border.width: 1

        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.rightMargin: 16
            spacing: 12
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: toast.emoji === ""
                name: "trophy"
                size: 28
                color: "#fbbf24"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: toast.emoji !== ""
                width: 28
                horizontalAlignment: Text.AlignHCenter
                text: toast.emoji
                font.pixelSize: 24
            }
            Column {
                width: row.width - 40
                spacing: 2
                Text {
                    width: parent.width
                    text: L.t(toast.headlineKey)
                    color: "#fbbf24"
                    font.pixelSize: 15
                    font.weight: Font.Bold
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "levelToastLabel"
                    width: parent.width
                    text: toast.label
                    color: "#ffffff"
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
