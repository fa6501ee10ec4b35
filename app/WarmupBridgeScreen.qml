import QtQuick
import Kelvara

// Between two games of a programme: how far the run is, the game just
// played with its result, the next one, and a countdown that opens it (5 s,
// 8 s in the evening); it can start now, be skipped, or the run stopped.
FocusScope {
    id: screen
    objectName: "warmupBridge"
    readonly property bool evening: Warmup.slot === "evening"
    readonly property var step: Warmup.currentStep
    readonly property var next: step.gameId ? Catalogue.game(step.gameId) : null
    readonly property var last: Warmup.lastResult
    readonly property var lastGame: last.gameId ? Catalogue.game(last.gameId) : null
    property int secondsLeft: evening ? 8 : 5
    focus: true
    Keys.onEscapePressed: stopRun()

    function stopRun() {
        countdown.stop()
        Warmup.stop(false)
        Router.goHome()
    }

    // Nothing to lead to: home at once.
    Timer { id: goHome; interval: 0; onTriggered: Router.replace("/") }
    Component.onCompleted: {
        if (!Warmup.active || !screen.step.gameId)
            goHome.start()
        else
            countdown.start()
    }
    Timer {
        id: countdown
        interval: 1000
        repeat: true
        onTriggered: {
            if (screen.secondsLeft <= 1) {
                stop()
                Warmup.openCurrent()
            } else {
                screen.secondsLeft -= 1
            }
        }
    }

    Rectangle { anchors.fill: parent; color: Theme.background }

    Text {
        anchors.centerIn: parent
        visible: !screen.next
        text: "..."
        color: Theme.textSecondary
        font.pixelSize: 24
    }

    Column {
        visible: !!screen.next
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(24, (parent.height - implicitHeight) / 2 - 20)
        width: Math.min(parent.width - 40, 520)
        spacing: 16

        Text {
            objectName: "bridgeProgress"
            anchors.horizontalCenter: parent.horizontalCenter
            text: L.t(screen.evening ? "bridgeEvening" : "bridgeWarmup") + " · " + Warmup.stepsDone + "/" + Warmup.stepsTotal
            color: screen.evening ? "#818cf8" : "#fbbf24"
            font.pixelSize: 16
            font.weight: Font.Black
            font.letterSpacing: 1
        }
        Rectangle {
            width: parent.width
            height: 4
            radius: 2
            color: Theme.border
            Rectangle {
                width: parent.width * (Warmup.stepsTotal > 0 ? Warmup.stepsDone / Warmup.stepsTotal : 0)
                height: parent.height
                radius: 2
                color: screen.evening ? "#818cf8" : "#fbbf24"
            }
        }
        Rectangle {
            visible: !!screen.lastGame
            width: parent.width
            height: 64
            radius: 16
            color: Theme.surface
            border.color: Theme.border
            border.width: Theme.isDark ? 1 : 0
            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: 16
                spacing: 12
                Icon { anchors.verticalCenter: parent.verticalCenter; name: "checkmark-circle"; color: "#22c55e"; size: 26 }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: screen.lastGame ? L.t(screen.lastGame.nameKey) : ""
                    color: Theme.text
                    font.pixelSize: 16
                    font.weight: Font.Bold
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "+" + Math.round(screen.last.score || 0)
                    color: "#22c55e"
                    font.pixelSize: 15
                    font.weight: Font.Bold
                }
                // Untimed tasks (the card games, the balloons) store no time.
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: (screen.last.time || 0) > 0
                    text: (screen.last.time || 0).toFixed(1) + L.t("secShort")
                    color: Theme.textSecondary
                    font.pixelSize: 15
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: (screen.last.errors || 0) > 0
                    text: "× " + screen.last.errors
                    color: "#ef4444"
                    font.pixelSize: 15
                    font.weight: Font.Bold
                }
            }
        }
        GradientBox {
            id: nextCard
            width: parent.width
            height: nextColumn.implicitHeight + 40
            radius: 22
            color1: screen.next ? screen.next.gradient[0] : "#667eea"
            color2: screen.next ? screen.next.gradient[1] : "#764ba2"
            readonly property color ink: screen.next && Theme.useDarkText(screen.next.gradient) ? "#1a1a1a" : "#ffffff"
            Column {
                id: nextColumn
                anchors.centerIn: parent
                width: parent.width - 40
                spacing: 8
                Text { text: L.t("bridgeNext"); color: nextCard.ink; opacity: 0.85; font.pixelSize: 14; font.weight: Font.Bold }
                Row {
                    spacing: 12
                    Icon { anchors.verticalCenter: parent.verticalCenter; name: screen.next ? screen.next.icon : ""; color: nextCard.ink; size: 34 }
                    Text {
                        objectName: "bridgeNextName"
                        anchors.verticalCenter: parent.verticalCenter
                        text: screen.next ? L.t(screen.next.nameKey) : ""
                        color: nextCard.ink
                        font.pixelSize: 24
                        font.weight: Font.Black
                    }
                }
                Text {
                    width: parent.width
                    text: screen.next ? L.t(screen.next.skillKey) : ""
                    color: nextCard.ink
                    opacity: 0.85
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                }
            }
        }
        Text {
            objectName: "bridgeCountdown"
            anchors.horizontalCenter: parent.horizontalCenter
            text: L.tf("bridgeStartingIn", { seconds: screen.secondsLeft })
            color: Theme.text
            font.pixelSize: 20
            font.weight: Font.Bold
        }
        JuicyButton {
            objectName: "bridgeStartNow"
            width: parent.width
            label: L.t("bridgeStartNow")
            glyph: "play"
            colors: screen.evening ? ["#818cf8", "#6366f1"] : ["#fbbf24", "#f59e0b"]
            tint: screen.evening ? "#ffffff" : "#3f2b00"
            onPress: {
                countdown.stop()
                Warmup.openCurrent()
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            TextButton {
                objectName: "bridgeSkip"
                text: L.t("bridgeSkip")
                onClicked: {
                    countdown.stop()
                    Warmup.skipCurrent()
                }
            }
            TextButton {
                objectName: "bridgeStop"
                text: L.t("bridgeStop")
                textColor: "#ef4444"
                onClicked: screen.stopRun()
            }
        }
    }
}
