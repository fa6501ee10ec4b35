pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvara

// The assessment's result: the twelve domains on the radar chart and in a
// list with z-score, percentile and level (or "not measured"), the games
// recommended for the weak ones, and the profile to keep. The result is
// stored as the screen opens; nothing is stored when no game was played.
FocusScope {
    id: screen
    objectName: "assessmentResult"
    property var result: ({ found: false })
    property bool ready: false
    property bool saved: false
    focus: true
    Keys.onEscapePressed: Router.goHome()
    Component.onCompleted: {
        result = Warmup.finishAssessment()
        ready = true
    }
    Timer { id: leave; interval: 1500; onTriggered: Router.goHome() }

    function levelColour(level) {
        return level === "weak" ? "#f43f5e" : level === "strong" ? "#22c55e" : "#fbbf24"
    }

    Rectangle { anchors.fill: parent; color: Theme.background }

    Text {
        anchors.centerIn: parent
        visible: !screen.ready
        text: L.t("assessCalculating")
        color: Theme.textSecondary
        font.pixelSize: 18
    }

    Column {
        visible: screen.ready && !screen.result.found
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 420)
        spacing: 16
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L.t("assessNothing")
            color: Theme.text
            font.pixelSize: 18
            wrapMode: Text.Wrap
        }
        JuicyButton {
            anchors.horizontalCenter: parent.horizontalCenter
            label: L.t("warmupHome")
            glyph: "home"
            onPress: Router.goHome()
        }
    }

    Flickable {
        visible: screen.ready && !!screen.result.found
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
                width: parent.width
                height: hero.implicitHeight + 40
                radius: 24
                color1: "#7c3aed"
                color2: "#ec4899"
                Column {
                    id: hero
                    anchors.centerIn: parent
                    spacing: 6
                    Text { anchors.horizontalCenter: parent.horizontalCenter; text: "🎯"; font.pixelSize: 40 }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: L.t("assessTitle")
                        color: "#ffffff"
                        font.pixelSize: 22
                        font.weight: Font.Black
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: (screen.result.date || "") + " · " + L.t("assessDomains")
                        color: Qt.rgba(1, 1, 1, 0.85)
                        font.pixelSize: 14
                    }
                }
            }

            Text {
                objectName: "assessIncomplete"
                visible: screen.result.found && !screen.result.completed
                width: parent.width
                text: L.t("assessIncomplete")
                color: Theme.textSecondary
                font.pixelSize: 14
                font.italic: true
                wrapMode: Text.Wrap
            }

            Rectangle {
                width: parent.width
                height: Math.min(parent.width, 360)
                radius: 20
                color: Theme.surface
                RadarChart {
                    objectName: "radarChart"
                    anchors.centerIn: parent
                    // As wide as the card: the side labels may run past
                    // the square of the rings.
                    width: parent.width - 16
                    height: Math.min(parent.width, parent.height) - 16
                    dark: Theme.isDark
                    domains: (screen.result.scores || []).map(s => ({ label: L.t(s.labelKey), measured: s.measured,
                                                                      z: s.z, level: s.level }))
                }
            }

            Card {
                width: parent.width
                title: L.t("assessByDomain")
                Column {
                    width: parent.width
                    spacing: 10
                    Repeater {
                        model: screen.result.scores || []
                        delegate: Item {
                            id: domainRow
                            required property var modelData
                            objectName: "domain_" + modelData.domain
                            width: parent.width
                            height: 44
                            Rectangle {
                                width: 4
                                height: parent.height - 6
                                anchors.verticalCenter: parent.verticalCenter
                                radius: 2
                                color: domainRow.modelData.measured ? screen.levelColour(domainRow.modelData.level) : Theme.border
                            }
                            Column {
                                x: 14
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 110
                                spacing: 2
                                Text {
                                    width: parent.width
                                    text: L.t(domainRow.modelData.labelKey)
                                    color: Theme.text
                                    font.pixelSize: 15
                                    font.weight: Font.Bold
                                    elide: Text.ElideRight
                                }
                                Text {
                                    objectName: "domainLine"
                                    width: parent.width
                                    text: !domainRow.modelData.measured ? L.t("assessNotMeasured")
                                          : "z = " + (domainRow.modelData.z >= 0 ? "+" : "") + domainRow.modelData.z.toFixed(1)
                                            + " · " + L.tf("assessPercentile", { p: domainRow.modelData.percentile })
                                    color: Theme.textSecondary
                                    font.pixelSize: 13
                                    elide: Text.ElideRight
                                }
                            }
                            Rectangle {
                                visible: domainRow.modelData.measured
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                height: 24
                                width: badge.implicitWidth + 16
                                radius: 12
                                color: screen.levelColour(domainRow.modelData.level)
                                Text {
                                    id: badge
                                    anchors.centerIn: parent
                                    text: L.t(domainRow.modelData.level === "weak" ? "assessWeak"
                                              : domainRow.modelData.level === "strong" ? "assessStrong" : "assessAvg")
                                    color: "#1a1a1a"
                                    font.pixelSize: 11
                                    font.weight: Font.Black
                                }
                            }
                        }
                    }
                }
            }

            Card {
                visible: (screen.result.recommended || []).length > 0
                width: parent.width
                title: L.t("assessRecommended")
                Flow {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: screen.result.recommended || []
                        // A chip opens its game; the result is already kept.
                        delegate: AbstractButton {
                            id: chip
                            required property string modelData
                            readonly property var game: Catalogue.game(modelData)
                            objectName: "recommend_" + modelData
                            visible: !!game
                            height: 36
                            width: chipRow.implicitWidth + 20
                            focusPolicy: Qt.StrongFocus
                            Accessible.name: game ? L.t(game.nameKey) : ""
                            onClicked: if (game) { Sound.hapticTap(); Router.push(game.route) }
                            Keys.onReturnPressed: clicked()
                            Keys.onEnterPressed: clicked()
                            HoverHandler { cursorShape: Qt.PointingHandCursor }
                            scale: pressed ? 0.96 : 1
                            Behavior on scale { NumberAnimation { duration: 90 } }
                            // Its first gradient colour, or the other one where
                            // the first would vanish on the surface.
                            background: Rectangle {
                                radius: 18
                                color: chip.hovered ? Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.06) : "transparent"
                                border.width: chip.visualFocus ? 3 : 2
                                border.color: chip.game ? Theme.readableAccent(chip.game.gradient) : Theme.border
                            }
                            contentItem: Item {}
                            Row {
                                id: chipRow
                                anchors.centerIn: parent
                                spacing: 6
                                Icon { anchors.verticalCenter: parent.verticalCenter; name: chip.game ? chip.game.icon : ""; color: Theme.text; size: 16 }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: chip.game ? L.t(chip.game.nameKey) : ""
                                    color: Theme.text
                                    font.pixelSize: 13
                                    font.weight: Font.DemiBold
                                }
                            }
                        }
                    }
                }
            }

            JuicyButton {
                objectName: "assessSave"
                visible: !screen.saved
                width: parent.width
                label: L.t("assessSave")
                glyph: "save-outline"
                colors: ["#7c3aed", "#ec4899"]
                onPress: {
                    if (Warmup.saveAssessmentProfile()) {
                        screen.saved = true
                        leave.start()
                    }
                }
            }
            Rectangle {
                objectName: "assessSaved"
                visible: screen.saved
                width: parent.width
                height: 56
                radius: 16
                color: "#22c55e"
                Text { anchors.centerIn: parent; text: L.t("assessSaved"); color: "#ffffff"; font.pixelSize: 17; font.weight: Font.Black }
            }
            TextButton {
                anchors.horizontalCenter: parent.horizontalCenter
                text: L.t("warmupHome")
                onClicked: Router.goHome()
            }
            Text {
                width: parent.width
                text: L.t("assessFootnote")
                color: Theme.textSecondary
                font.pixelSize: 13
                font.italic: true
                wrapMode: Text.Wrap
            }
        }
    }
}
