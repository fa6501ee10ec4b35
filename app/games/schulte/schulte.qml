import QtQuick
import QtQuick.Controls
import Kelvara

// The Schulte table screen.
Item {
    id: screen
    readonly property var gradient: ["#667eea", "#764ba2"]

    SchulteGame {
        id: game
        objectName: "schulteGame"
    }
    Connections {
        target: I18n
        function onLanguageChanged() { game.loadLevels() }
    }

    Rectangle { anchors.fill: parent; color: Theme.background }

    Loader {
        anchors.fill: parent
        active: game.phase === "intro"
        sourceComponent: IntroCard {
            nameKey: "schulteTable"
            icon: "grid"
            gradient: screen.gradient
            skillKey: "skillAttention"
            descriptionKey: "schulteIntroDesc"
            benefits: [
                { icon: "book-outline", textKey: "benefitSchulte1" },
                { icon: "eye-outline", textKey: "benefitSchulte2" },
                { icon: "search-outline", textKey: "benefitSchulte3" }
            ]
            onStart: game.openConfig()
            onBack: game.leave()
        }
    }

    GameHeader {
        id: header
        visible: game.phase !== "intro"
        width: parent.width
        title: game.phase === "config" ? L.t("configureGame") : L.t("schulteTable")
        rightIcon: game.phase === "playing" ? "refresh" : ""
        onBack: game.leave()
        onRightClicked: game.restart()
    }

    Loader {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        active: game.phase === "config"
        sourceComponent: configView
    }
    Loader {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        active: game.phase === "playing"
        sourceComponent: playView
    }
    Loader {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        active: game.phase === "result"
        sourceComponent: ResultCard {
            time: game.resultTime
            score: game.resultScore
            errors: game.errors
            gradient: screen.gradient
            onPlayAgain: game.playAgain()
            onGoHome: Router.goHome()
        }
    }

    Component {
        id: configView
        Flickable {
            id: flick
            contentHeight: column.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollIndicator.vertical: ScrollIndicator {}
            Column {
                id: column
                width: Math.min(flick.width - 32, 760)
                x: (flick.width - width) / 2
                y: 4
                spacing: 12

                ConfigHero {
                    width: parent.width
                    icon: "grid"
                    nameKey: "schulteTable"
                    descKey: "schulteTableDesc"
                    gradient: screen.gradient
                }

                OptionCard {
                    width: parent.width
                    label: L.t("label_type")
                    Repeater {
                        model: [
                            { id: "numbers", key: "label_digits_numbers", icon: "calculator-outline" },
                            { id: "letters", key: "label_letters", icon: "text-outline" },
                            { id: "mixed", key: "label_mixed_1a2b", icon: "shuffle-outline" }
                        ]
                        delegate: ChoiceButton {
                            required property var modelData
                            objectName: "type_" + modelData.id
                            label: L.t(modelData.key)
                            icon: modelData.icon
                            accent: screen.gradient[0]
                            selected: game.type === modelData.id
                            onChosen: game.type = modelData.id
                        }
                    }
                }

                OptionCard {
                    width: parent.width
                    visible: game.type !== "numbers"
                    label: L.t("scriptLabel")
                    Repeater {
                        model: game.offeredScripts
                        delegate: ChoiceButton {
                            required property string modelData
                            objectName: "script_" + modelData
                            label: L.t("script" + modelData.charAt(0).toUpperCase() + modelData.slice(1))
                            accent: screen.gradient[0]
                            selected: game.script === modelData
                            onChosen: game.script = modelData
                        }
                    }
                }

                OptionCard {
                    width: parent.width
                    visible: game.type !== "mixed"
                    label: L.t("srsDirection")
                    note: L.t("hint_backward_harder")
                    ChoiceButton {
                        objectName: "direction_forward"
                        label: game.forwardLabel
                        accent: screen.gradient[0]
                        selected: game.direction === "forward"
                        onChosen: game.direction = "forward"
                    }
                    ChoiceButton {
                        objectName: "direction_backward"
                        label: game.backwardLabel
                        accent: screen.gradient[0]
                        selected: game.direction === "backward"
                        onChosen: game.direction = "backward"
                    }
                }

                OptionCard {
                    width: parent.width
                    label: L.t("size")
                    note: game.nextLevelHint
                    noteItalic: true
                    Repeater {
                        model: game.sizeButtons
                        delegate: ChoiceButton {
                            required property var modelData
                            objectName: "size_" + modelData.size
                            label: modelData.label
                            accent: screen.gradient[0]
                            selected: game.size === modelData.size
                            available: modelData.enabled
                            locked: modelData.locked
                            unavailableOpacity: 0.4
                            onChosen: game.size = modelData.size
                        }
                    }
                }

                OptionCard {
                    width: parent.width
                    label: L.t("mode")
                    ChoiceButton {
                        objectName: "mode_bw"
                        label: L.t("bwMode")
                        icon: "contrast-outline"
                        accent: screen.gradient[0]
                        selected: !game.colorMode
                        onChosen: game.colorMode = false
                    }
                    ChoiceButton {
                        objectName: "mode_color"
                        label: L.t("colorMode")
                        icon: "color-palette-outline"
                        accent: screen.gradient[0]
                        selected: game.colorMode
                        onChosen: game.colorMode = true
                    }
                }

                JuicyButton {
                    objectName: "configStart"
                    width: parent.width
                    label: L.t("start")
                    icon: "play"
                    colors: screen.gradient
                    onPress: game.start()
                }
            }
        }
    }

    Component {
        id: playView
        Item {
            id: play
            readonly property int n: game.gridSize
            readonly property real cell: Math.max(8, Math.min((screen.width - 32 - 4 * (n - 1)) / n,
                                                             (screen.height - 230 - 4 * (n - 1)) / n, 120))
            Row {
                id: status
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                width: Math.min(parent.width - 32, 560)
                spacing: 10
                StatBox {
                    objectName: "statFind"
                    width: (parent.width - 20) / 3
                    label: L.t("find")
                    value: game.target
                    valueColor: screen.gradient[0]
                }
                StatBox {
                    objectName: "statTime"
                    width: (parent.width - 20) / 3
                    label: L.t("time")
                    value: game.elapsedText
                }
                StatBox {
                    objectName: "statErrors"
                    width: (parent.width - 20) / 3
                    label: L.t("errors")
                    value: String(game.errors)
                    valueColor: game.errors > 0 ? Theme.error : Theme.text
                }
            }
            Grid {
                id: grid
                objectName: "schulteGrid"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: status.bottom
                anchors.topMargin: 18
                columns: play.n
                spacing: 4
                Repeater {
                    model: play.n * play.n
                    delegate: Rectangle {
                        id: cellItem
                        required property int index
                        readonly property var info: (game.revision, game.cell(index))
                        objectName: "cell_" + index
                        width: play.cell
                        height: play.cell
                        radius: Math.min(12, play.cell * 0.18)
                        color: info.color !== "" ? info.color : (info.found ? Theme.border : Theme.surface)
                        opacity: info.found ? 0.3 : 1
                        border.width: flash.running ? 3 : (Theme.isDark || info.color !== "" ? 0 : 1)
                        border.color: flash.running ? Theme.error : Theme.border
                        scale: area.pressed && !info.found ? 0.94 : 1
                        Behavior on scale { NumberAnimation { duration: 70 } }
                        Behavior on opacity { NumberAnimation { duration: 160 } }
                        Accessible.role: Accessible.Button
                        Accessible.name: info.symbol
                        Text {
                            anchors.centerIn: parent
                            text: cellItem.info.symbol
                            color: cellItem.info.color !== "" ? "#ffffff" : Theme.text
                            font.pixelSize: Math.max(6, play.cell * 0.4)
                            font.weight: Font.Bold
                        }
                        Timer { id: flash; interval: 280 }
                        Connections {
                            target: game
                            function onMissed(i) { if (i === cellItem.index) flash.restart() }
                        }
                        MouseArea {
                            id: area
                            anchors.fill: parent
                            enabled: !cellItem.info.found
                            onPressed: game.tap(cellItem.index)
                        }
                    }
                }
            }
        }
    }
}
