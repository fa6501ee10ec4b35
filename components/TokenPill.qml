import QtQuick
import QtQuick.Controls
import Kelvara

// The balance, player level and streak in one pill that opens the shop;
// under it the progress towards the next level.
AbstractButton {
    id: pill
    objectName: "tokenPill"
    property int tokens
    property int level
    property int streak
    // round(100 x progress); -1 at the top level (no bar).
    property int percent: -1
    implicitWidth: row.implicitWidth + 28
    implicitHeight: 40 + (percent >= 0 ? 10 : 0)
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.name: L.t("homeShop") + ": ⭐ " + tokens + ", Lv " + level
    onPressed: Sound.hapticTap()
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    Rectangle {
        id: face
        width: parent.width
        height: 40
        radius: 20
        color: Theme.surface
        border.color: pill.visualFocus ? Theme.text : Qt.rgba(0.96, 0.62, 0.04, 0.55)
        border.width: pill.visualFocus ? 2.5 : 1.5
        scale: pill.pressed ? 0.96 : (pill.hovered ? 1.03 : 1)
        Behavior on scale { SpringAnimation { spring: 5; damping: 0.35 } }
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            Text { objectName: "tokenBalance"; text: "⭐ " + pill.tokens; color: Theme.text; font.pixelSize: 16; font.weight: Font.Bold; anchors.verticalCenter: parent.verticalCenter }
            Rectangle { width: 1; height: 18; color: Theme.border; anchors.verticalCenter: parent.verticalCenter }
            Text { objectName: "playerLevel"; text: "Lv " + pill.level; color: "#f59e0b"; font.pixelSize: 15; font.weight: Font.Bold; anchors.verticalCenter: parent.verticalCenter }
            Text { visible: pill.streak > 0; text: "🔥" + pill.streak; color: Theme.text; font.pixelSize: 15; font.weight: Font.DemiBold; anchors.verticalCenter: parent.verticalCenter }
            Text { text: "🛍️"; font.pixelSize: 15; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    Rectangle {
        visible: pill.percent >= 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: face.bottom
        anchors.topMargin: 6
        width: 104
        height: 4
        radius: 2
        color: Theme.border
        Rectangle {
            objectName: "levelProgress"
            width: parent.width * Math.max(0, pill.percent) / 100
            height: parent.height
            radius: 2
            color: "#f59e0b"
        }
    }
}
