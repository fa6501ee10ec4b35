pragma ComponentBehavior: Bound
import QtQuick
import Kelvara

// The goods sort's options: the goods set (each with its first four goods)
// and the level the play starts at, which can go back to 1.
Column {
    id: root
    required property GoodsSession session
    property color accent
    spacing: 12

    Card {
        width: parent.width
        Column {
            width: parent.width
            spacing: 12
            Text {
                text: "🛒 " + L.t("goodsSetsLabel")
                color: Theme.textSecondary
                font.pixelSize: 14
                font.weight: Font.DemiBold
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 0.6
            }
            Row {
                id: setRow
                width: parent.width
                spacing: 8
                readonly property real buttonWidth: (width - 3 * spacing) / 4
                Repeater {
                    model: root.session.goodsSets
                    delegate: JuicyPressable {
                        id: setButton
                        required property var modelData
                        objectName: "set_" + modelData.key
                        width: setRow.buttonWidth
                        height: 104
                        Accessible.name: L.t(modelData.nameKey)
                        onClicked: root.session.chooseSet(setButton.modelData.key)
                        Rectangle {
                            anchors.fill: parent
                            radius: 14
                            color: setButton.modelData.selected ? "#fff7e0" : Theme.card
                            border.color: setButton.modelData.selected ? "#f7971e" : Theme.border
                            border.width: setButton.modelData.selected ? 2 : 1
                        }
                        Column {
                            anchors.centerIn: parent
                            width: parent.width - 12
                            spacing: 6
                            Icon {
                                anchors.horizontalCenter: parent.horizontalCenter
                                name: setButton.modelData.icon
                                color: setButton.modelData.selected ? "#d97706" : Theme.textSecondary
                                size: 24
                            }
                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: L.t(setButton.modelData.nameKey)
                                color: setButton.modelData.selected ? "#92600a" : Theme.text
                                font.pixelSize: 14
                                font.weight: Font.Bold
                                elide: Text.ElideRight
                            }
                            Row {
                                anchors.horizontalCenter: parent.horizontalCenter
                                spacing: 3
                                Repeater {
                                    model: setButton.modelData.previews
                                    delegate: Image {
                                        required property string modelData
                                        width: 18
                                        height: 18
                                        sourceSize.width: 36
                                        sourceSize.height: 36
                                        source: modelData
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    Card {
        objectName: "goodsLevelCard"
        width: parent.width
        Item {
            width: parent.width
            height: Math.max(levelColumn.implicitHeight, resetButton.height)
            Column {
                id: levelColumn
                spacing: 4
                Text {
                    text: L.t("goodsLevel") + " " + root.session.level
                    color: Theme.text
                    font.pixelSize: 20
                    font.weight: Font.Bold
                }
                Text {
                    text: "🛒 " + root.session.levelKinds + "   ·   📦 " + root.session.levelFilled
                    color: Theme.textSecondary
                    font.pixelSize: 15
                }
            }
            // Back to level 1.
            JuicyPressable {
                id: resetButton
                objectName: "goodsLevelReset"
                visible: root.session.level > 1
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: resetRow.implicitWidth + 28
                height: 40
                Accessible.name: L.t("goodsLevel") + " 1"
                onClicked: root.session.resetLevel()
                Rectangle { anchors.fill: parent; radius: 12; color: "transparent"; border.color: Theme.border }
                Row {
                    id: resetRow
                    anchors.centerIn: parent
                    spacing: 4
                    Icon { anchors.verticalCenter: parent.verticalCenter; name: "refresh"; color: Theme.text; size: 18 }
                    Text { anchors.verticalCenter: parent.verticalCenter; text: "1"; color: Theme.text; font.pixelSize: 16; font.weight: Font.Bold }
                }
            }
        }
    }
}
