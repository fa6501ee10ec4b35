pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvara

// The card at the end of a play: the figures the game chose to show and the
// tokens that the save credited.
Item {
    id: root
    property var figures: []   // [{labelKey, value, unitKey}]
    property int tokens: 0
    property var gradient: ["#667eea", "#764ba2"]
    // The card's picture (an icon, or an emoji when one is set), title and
    // an optional line beneath it.
    property string glyph: "trophy"
    property string emoji: ""
    property string title: L.t("complete")
    property string subtitle: ""
    // Trials kept beside the saved session (0: no such record) and the
    // outcome of saving them to a file.
    property int trials: 0
    property string notice: ""
    // The two buttons' texts and icons.
    property string againLabel: L.t("playAgain")
    property string againGlyph: "refresh"
    property string homeLabel: L.t("goHome")
    property string homeGlyph: "home"
    signal playAgain()
    signal goHome()
    signal saveTrials()

    readonly property bool darkText: Theme.useDarkText(gradient)
    readonly property color textColor: darkText ? "#1a1a1a" : "#FFFFFF"
    readonly property color labelColor: darkText ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(1, 1, 1, 0.8)

    Component.onCompleted: Sound.sndWin()

    Column {
        id: column
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 560)
        spacing: 16

        GradientBox {
            id: card
            objectName: "resultCard"
            width: parent.width
            height: cardColumn.implicitHeight + 56
            color1: root.gradient[0]
            color2: root.gradient[1]
            radius: 28
            Column {
                id: cardColumn
                anchors.centerIn: parent
                width: parent.width - 40
                spacing: 10
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 84
                    height: 84
                    radius: 42
                    color: root.darkText ? Qt.rgba(0, 0, 0, 0.08) : Qt.rgba(1, 1, 1, 0.2)
                    Icon {
                        anchors.centerIn: parent
                        visible: root.emoji === ""
                        name: root.glyph
                        color: root.darkText ? "#1a1a1a" : "#ffd54a"
                        size: 48
                    }
                    Text { anchors.centerIn: parent; visible: root.emoji !== ""; text: root.emoji; font.pixelSize: 46 }
                    SequentialAnimation on scale {
                        running: true
                        NumberAnimation { from: 0.4; to: 1.15; duration: 260; easing.type: Easing.OutBack }
                        NumberAnimation { to: 1; duration: 140 }
                    }
                }
                Text {
                    objectName: "resultTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.title
                    color: root.textColor
                    font.pixelSize: 32
                    font.weight: Font.Black
                    wrapMode: Text.WordWrap
                }
                Text {
                    objectName: "resultSubtitle"
                    visible: root.subtitle !== ""
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.subtitle
                    color: root.labelColor
                    font.pixelSize: 16
                    wrapMode: Text.WordWrap
                }
                Item { width: 1; height: 6 }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12
                    Repeater {
                        model: root.figures
                        delegate: Column {
                            id: figure
                            required property var modelData
                            width: (cardColumn.width - 12 * (Math.max(1, root.figures.length) - 1)) / Math.max(3, root.figures.length)
                            spacing: 4
                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: L.t(figure.modelData.labelKey)
                                color: root.labelColor
                                font.pixelSize: 14
                                wrapMode: Text.Wrap
                            }
                            Text {
                                objectName: "resultValue_" + figure.modelData.labelKey
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: figure.modelData.value + (figure.modelData.unitKey !== "" ? " " + L.t(figure.modelData.unitKey) : "")
                                color: root.textColor
                                font.pixelSize: 26
                                font.weight: Font.Bold
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 14
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "tokenPill"
            visible: root.tokens > 0
            anchors.horizontalCenter: parent.horizontalCenter
            height: 40
            width: pillRow.implicitWidth + 32
            radius: 20
            color: Theme.surface
            border.color: "#f59e0b"
            border.width: 1.5
            Row {
                id: pillRow
                anchors.centerIn: parent
                spacing: 6
                Text { text: "⭐"; font.pixelSize: 18; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    objectName: "tokenPillText"
                    text: "+" + root.tokens + " " + L.t("earned")
                    color: Theme.text
                    font.pixelSize: 17
                    font.weight: Font.Bold
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        JuicyButton {
            objectName: "playAgain"
            width: parent.width
            label: root.againLabel
            glyph: root.againGlyph
            colors: [Theme.primary, Qt.darker(Theme.primary, 1.2)]
            onPress: root.playAgain()
        }
        AbstractButton {
            id: homeButton
            objectName: "goHome"
            width: parent.width
            height: 56
            focusPolicy: Qt.StrongFocus
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            text: root.homeLabel
            onClicked: { Sound.hapticTap(); root.goHome() }
            background: Rectangle {
                radius: 16
                color: Theme.surface
                border.color: homeButton.visualFocus ? Theme.primary : Theme.border
                border.width: homeButton.visualFocus ? 2 : 1
                scale: homeButton.pressed ? 0.95 : (homeButton.hovered ? 1.02 : 1)
                Behavior on scale { SpringAnimation { spring: 5; damping: 0.3 } }
            }
            contentItem: Item {
                scale: homeButton.background.scale
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    Icon { name: root.homeGlyph; color: Theme.text; size: 20; anchors.verticalCenter: parent.verticalCenter }
                    Text { text: homeButton.text; color: Theme.text; font.pixelSize: 17; font.weight: Font.Bold; anchors.verticalCenter: parent.verticalCenter }
                }
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
        AbstractButton {
            id: trialsButton
            objectName: "saveTrials"
            visible: root.trials > 0
            anchors.horizontalCenter: parent.horizontalCenter
            height: 40
            focusPolicy: Qt.StrongFocus
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            text: L.t("saveTrialsCsv")
            Accessible.name: text
            onClicked: root.saveTrials()
            background: Rectangle {
                radius: 12
                color: trialsButton.hovered ? Theme.surface : "transparent"
                border.color: trialsButton.visualFocus ? Theme.primary : "transparent"
                border.width: 2
            }
            contentItem: Row {
                spacing: 8
                leftPadding: 12
                rightPadding: 12
                Icon { name: "download-outline"; color: Theme.textSecondary; size: 18; anchors.verticalCenter: parent.verticalCenter }
                Text { text: trialsButton.text; color: Theme.textSecondary; font.pixelSize: 15; font.weight: Font.DemiBold; anchors.verticalCenter: parent.verticalCenter }
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
        Text {
            objectName: "resultNotice"
            visible: root.notice !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.notice
            color: Theme.textSecondary
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
    }
}
