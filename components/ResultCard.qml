import QtQuick
import Kelvara

// The card at the end of a play: time, score, errors and the tokens earned.
Item {
    id: root
    property var time      // seconds; undefined: not shown
    property var score
    property var errors
    property var gradient: ["#667eea", "#764ba2"]
    signal playAgain()
    signal goHome()

    readonly property bool darkText: Kit.useDarkText(gradient)
    readonly property color textColor: darkText ? "#1a1a1a" : "#FFFFFF"
    readonly property color labelColor: darkText ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(1, 1, 1, 0.8)
    readonly property int tokens: score === undefined ? 0 : Kit.tokenDelta(score, errors === undefined ? 0 : errors)

    Component.onCompleted: Kit.sndWin()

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
                    Icon { anchors.centerIn: parent; name: "trophy"; color: root.darkText ? "#1a1a1a" : "#ffd54a"; size: 48 }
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
                    text: L.t("complete")
                    color: root.textColor
                    font.pixelSize: 32
                    font.weight: Font.Black
                }
                Item { width: 1; height: 6 }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12
                    Repeater {
                        model: [
                            { label: "yourTime", value: root.time === undefined ? undefined : Kit.formatTime(root.time) + (root.time >= 60 ? "" : " " + L.t("seconds")) },
                            { label: "yourScore", value: root.score },
                            { label: "errors", value: root.errors }
                        ].filter(f => f.value !== undefined)
                        delegate: Column {
                            required property var modelData
                            width: (cardColumn.width - 24) / 3
                            spacing: 4
                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: L.t(modelData.label)
                                color: root.labelColor
                                font.pixelSize: 14
                                wrapMode: Text.Wrap
                            }
                            Text {
                                objectName: "resultValue_" + modelData.label
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: String(modelData.value)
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
                    text: "+" + root.tokens + " " + L.pair("заработано", "earned")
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
            label: L.t("playAgain")
            icon: "refresh"
            colors: [Theme.primary, Qt.darker(Theme.primary, 1.2)]
            onPress: root.playAgain()
        }
        Rectangle {
            objectName: "goHome"
            width: parent.width
            height: 56
            radius: 16
            color: Theme.surface
            border.color: Theme.border
            border.width: 1
            scale: homeArea.pressed ? 0.95 : (homeArea.containsMouse ? 1.02 : 1)
            Behavior on scale { SpringAnimation { spring: 5; damping: 0.3 } }
            Accessible.role: Accessible.Button
            Accessible.name: L.t("goHome")
            Row {
                anchors.centerIn: parent
                spacing: 8
                Icon { name: "home"; color: Theme.text; size: 20; anchors.verticalCenter: parent.verticalCenter }
                Text { text: L.t("goHome"); color: Theme.text; font.pixelSize: 17; font.weight: Font.Bold; anchors.verticalCenter: parent.verticalCenter }
            }
            MouseArea {
                id: homeArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: { Kit.hapticTap(); root.goHome() }
            }
        }
    }
}
