import QtQuick
import Kelvara

// The top card of a configuration page: the game's icon, name and its
// one-line description on the game's gradient.
GradientBox {
    id: root
    property var game: ({})
    color1: (game.gradient || ["#667eea"])[0]
    color2: (game.gradient || ["#667eea", "#764ba2"])[1]
    // A pastel gradient takes deep ink in place of white.
    readonly property color ink: Theme.useDarkText(game.gradient || []) ? "#3f2b96" : "#ffffff"
    radius: 22
    height: 96
    Row {
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16
        Rectangle {
            width: 56
            height: 56
            radius: 28
            color: Qt.rgba(1, 1, 1, 0.22)
            Icon { anchors.centerIn: parent; name: root.game.icon || ""; color: root.ink; size: 30 }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            width: root.width - 112
            Text { width: parent.width; text: L.t(root.game.nameKey || ""); color: root.ink; font.pixelSize: 21; font.weight: Font.Black; elide: Text.ElideRight }
            Text { width: parent.width; text: L.t(root.game.descKey || ""); color: root.ink; opacity: 0.88; font.pixelSize: 14; elide: Text.ElideRight }
        }
    }
}
