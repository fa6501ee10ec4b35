pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvara

// The end of a programme run: complete or stopped, its results game by
// game, the total against the best of its kind, the streak and the day's
// verdict; the run is written to the history as the screen opens.
FocusScope {
    id: screen
    objectName: "warmupComplete"
    // Read once: the run ends as it is read.
    property var summary: ({ found: false })
    readonly property bool done: !!summary.completed
    focus: true
    Keys.onEscapePressed: Router.goHome()
    Component.onCompleted: summary = Warmup.finish()

    function clock(seconds) {
        const s = Math.floor(seconds || 0)
        return Math.floor(s / 60) + ":" + String(s % 60).padStart(2, "0")
    }

    Rectangle { anchors.fill: parent; color: Theme.background }

    Column {
        visible: !screen.summary.found
        anchors.centerIn: parent
        spacing: 16
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: L.t("completeNotFound"); color: Theme.text; font.pixelSize: 20 }
        JuicyButton {
            anchors.horizontalCenter: parent.horizontalCenter
            label: L.t("warmupHome")
            glyph: "home"
            onPress: Router.goHome()
        }
    }

    Flickable {
        visible: !!screen.summary.found
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}
        Column {
            id: column
            x: Math.max(16, (parent.width - width) / 2)
            y: 24
            width: Math.min(screen.width - 32, 560)
            spacing: 14

            GradientBox {
                objectName: "completeHero"
                width: parent.width
                height: hero.implicitHeight + 44
                radius: 24
                color1: screen.done ? "#fbbf24" : "#94a3b8"
                color2: screen.done ? "#f59e0b" : "#64748b"
                Column {
                    id: hero
                    anchors.centerIn: parent
                    width: parent.width - 40
                    spacing: 8
                    Text { anchors.horizontalCenter: parent.horizontalCenter; text: screen.done ? "🎉" : "⏸"; font.pixelSize: 46 }
                    Text {
                        objectName: "completeTitle"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: L.t(screen.done ? "completeDone" : "completeStopped")
                        color: "#1a1a1a"
                        font.pixelSize: 24
                        font.weight: Font.Black
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: L.t("weekday_" + (screen.summary.weekday || 0)) + " · " + L.t(screen.summary.trackLabelKey || "track_training")
                              + " · " + screen.clock(screen.summary.elapsed)
                        color: "#3f2b00"
                        font.pixelSize: 14
                        wrapMode: Text.Wrap
                    }
                    Rectangle {
                        visible: screen.done && !!screen.summary.personalBest
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: 32
                        width: bestRow.implicitWidth + 24
                        radius: 16
                        color: Qt.rgba(1, 1, 1, 0.35)
                        Row {
                            id: bestRow
                            anchors.centerIn: parent
                            spacing: 6
                            Icon { anchors.verticalCenter: parent.verticalCenter; name: "trophy"; color: "#3f2b00"; size: 18 }
                            Text { anchors.verticalCenter: parent.verticalCenter; text: L.t("completeBest"); color: "#3f2b00"; font.pixelSize: 14; font.weight: Font.Bold }
                        }
                    }
                }
            }

            Card {
                width: parent.width
                title: L.t("completeResults")
                Column {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: screen.summary.results || []
                        delegate: Row {
                            id: resultRow
                            required property var modelData
                            readonly property var game: Catalogue.game(modelData.gameId)
                            spacing: 10
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 4
                                height: 26
                                radius: 2
                                color: resultRow.game ? Theme.readableAccent(resultRow.game.gradient) : "#fbbf24"
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 180
                                text: resultRow.game ? L.t(resultRow.game.nameKey) : resultRow.modelData.gameId
                                color: Theme.text
                                font.pixelSize: 15
                                font.weight: Font.DemiBold
                                elide: Text.ElideRight
                            }
                            Text { anchors.verticalCenter: parent.verticalCenter; text: "+" + Math.round(resultRow.modelData.score); color: "#22c55e"; font.pixelSize: 14; font.weight: Font.Bold }
                            // Untimed tasks store no time: none is shown.
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: resultRow.modelData.time > 0
                                text: resultRow.modelData.time.toFixed(1) + L.t("secShort")
                                color: Theme.textSecondary
                                font.pixelSize: 14
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: resultRow.modelData.errors > 0
                                text: "× " + resultRow.modelData.errors
                                color: "#ef4444"
                                font.pixelSize: 14
                            }
                            Icon { anchors.verticalCenter: parent.verticalCenter; name: "checkmark"; color: "#22c55e"; size: 18 }
                        }
                    }
                    Text {
                        visible: (screen.summary.skipped || 0) > 0
                        text: L.tf("completeSkipped", { count: screen.summary.skipped })
                        color: Theme.textSecondary
                        font.pixelSize: 14
                    }
                }
            }

            Card {
                width: parent.width
                Column {
                    width: parent.width
                    spacing: 4
                    Text { text: L.t("completeTotal"); color: Theme.textSecondary; font.pixelSize: 14 }
                    Text {
                        objectName: "completeTotal"
                        text: Math.round(screen.summary.total || 0)
                        color: Theme.text
                        font.pixelSize: 34
                        font.weight: Font.Black
                    }
                    Text {
                        visible: (screen.summary.best || 0) > 0
                        text: screen.summary.personalBest ? L.t("completeBestInCategory")
                                                          : L.tf("completeBestScore", { score: Math.round(screen.summary.best || 0) })
                        color: "#d97706"
                        font.pixelSize: 14
                        font.weight: Font.Bold
                    }
                }
            }

            Rectangle {
                objectName: "completeStreak"
                visible: (screen.summary.streak || 0) > 0
                width: parent.width
                height: streakColumn.implicitHeight + 28
                radius: 18
                color: Theme.isDark ? "#14532d" : "#dcfce7"
                Column {
                    id: streakColumn
                    anchors.centerIn: parent
                    width: parent.width - 32
                    spacing: 2
                    Text {
                        text: "🔥 " + L.tp("completeStreak", screen.summary.streak || 0)
                        color: Theme.isDark ? "#bbf7d0" : "#166534"
                        font.pixelSize: 18
                        font.weight: Font.Black
                    }
                    Text { text: L.t("completeStreakNote"); color: Theme.isDark ? "#bbf7d0" : "#166534"; font.pixelSize: 14 }
                }
            }

            Rectangle {
                visible: !!screen.summary.verdict
                width: parent.width
                height: verdictColumn.implicitHeight + 28
                radius: 18
                color: Theme.surface
                readonly property real pct: screen.summary.verdict ? screen.summary.verdict.pct : 0
                Rectangle {
                    width: 5
                    height: parent.height
                    radius: 2
                    color: parent.pct > 5 ? "#22c55e" : parent.pct < -5 ? "#ef4444" : "#fbbf24"
                }
                Column {
                    id: verdictColumn
                    x: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 36
                    spacing: 4
                    Text { text: L.t("completeBrainToday"); color: Theme.textSecondary; font.pixelSize: 13; font.weight: Font.Bold }
                    Text {
                        width: parent.width
                        readonly property real pct: Math.round(screen.summary.verdict ? screen.summary.verdict.pct : 0)
                        text: !screen.summary.verdict ? ""
                              : screen.summary.verdict.kind === "above" ? L.tf("verdictAbove", { pct: "+" + pct })
                              : screen.summary.verdict.kind === "below" ? L.tf("verdictBelow", { pct: Math.abs(pct) })
                              : L.tf("verdictNormal", { pct: (pct >= 0 ? "+" : "") + pct })
                        color: Theme.text
                        font.pixelSize: 15
                        wrapMode: Text.Wrap
                    }
                }
            }

            JuicyButton {
                objectName: "completeAgain"
                width: parent.width
                label: L.t("completeAgain")
                glyph: "refresh"
                colors: ["#fbbf24", "#f59e0b"]
                tint: "#3f2b00"
                onPress: Warmup.startWarmup(screen.summary.durationMin || 5)
            }
            TextButton {
                objectName: "completeHome"
                anchors.horizontalCenter: parent.horizontalCenter
                text: L.t("warmupHome")
                onClicked: Router.goHome()
            }
        }
    }
}
