pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvara

// Achievements: the twenty by category, the ones met lit with their date;
// what is met now is unlocked each time the screen comes into view.
FocusScope {
    id: screen
    objectName: "achievementsScreen"
    focus: true
    Keys.onEscapePressed: Router.goBackOrHome()

    AchievementsSession { id: session }
    StackView.onActivated: session.visit()
    Component.onCompleted: session.visit()

    Rectangle { anchors.fill: parent; color: Theme.background }

    Item {
        id: header
        width: parent.width
        height: 68
        IconButton {
            objectName: "achievementsBack"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            glyph: "arrow-back"
            accessibleName: L.t("a11yBack")
            focus: true
            onClicked: Router.goBackOrHome()
        }
        Text {
            objectName: "achievementsTitle"
            anchors.centerIn: parent
            text: "🏆 " + L.t("achTitle") + " " + session.unlockedCount + "/" + session.total
            color: Theme.text
            font.pixelSize: 20
            font.weight: Font.Bold
        }
    }

    Flickable {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}
        Column {
            id: column
            x: Math.max(16, (parent.width - width) / 2)
            width: Math.min(screen.width - 32, 800)
            spacing: 22
            Repeater {
                model: session.sections
                delegate: Column {
                    id: section
                    required property var modelData
                    width: column.width
                    spacing: 10
                    Text {
                        text: L.t(section.modelData.titleKey)
                        color: Theme.text
                        font.pixelSize: 18
                        font.weight: Font.Bold
                    }
                    Flow {
                        width: parent.width
                        spacing: 10
                        Repeater {
                            model: section.modelData.items
                            delegate: Rectangle {
                                id: card
                                required property var modelData
                                objectName: "achievement_" + modelData.id
                                width: 145
                                height: Math.max(130, cardColumn.implicitHeight + 24)
                                radius: 16
                                color: Theme.surface
                                border.width: 2
                                border.color: modelData.unlocked ? "#fbbf24" : Theme.border
                                opacity: modelData.unlocked ? 1 : 0.4
                                Column {
                                    id: cardColumn
                                    x: 10
                                    y: 12
                                    width: parent.width - 20
                                    spacing: 4
                                    Text {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        text: card.modelData.emoji
                                        font.pixelSize: 30
                                        opacity: card.modelData.unlocked ? 1 : 0.5
                                    }
                                    Text {
                                        width: parent.width
                                        horizontalAlignment: Text.AlignHCenter
                                        text: L.t(card.modelData.nameKey)
                                        color: Theme.text
                                        font.pixelSize: 14
                                        font.weight: Font.Bold
                                        elide: Text.ElideRight
                                    }
                                    Text {
                                        width: parent.width
                                        horizontalAlignment: Text.AlignHCenter
                                        text: L.t(card.modelData.descKey)
                                        color: Theme.textSecondary
                                        font.pixelSize: 12
                                        wrapMode: Text.Wrap
                                        maximumLineCount: 2
                                        elide: Text.ElideRight
                                    }
                                    Text {
                                        objectName: "achievementDate"
                                        visible: card.modelData.unlocked
                                        width: parent.width
                                        horizontalAlignment: Text.AlignHCenter
                                        text: card.modelData.date
                                        color: "#fbbf24"
                                        font.pixelSize: 12
                                        font.weight: Font.Bold
                                    }
                                }
                            }
                        }
                    }
                }
            }
            Text {
                objectName: "achievementsFooter"
                width: parent.width
                text: L.tf("achFooter", { left: session.total - session.unlockedCount })
                color: Theme.textSecondary
                font.pixelSize: 13
                font.italic: true
                wrapMode: Text.Wrap
            }
        }
    }
}
