import QtQuick
import Kelvara

// A path that matches no screen.
Item {
    Rectangle { anchors.fill: parent; color: Theme.background }
    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        spacing: 16
        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle-outline"; color: Theme.textSecondary; size: 72 }
        Text { objectName: "notFoundTitle"; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: L.t("notFoundTitle"); color: Theme.text; font.pixelSize: 26; font.weight: Font.Bold; wrapMode: Text.Wrap }
        Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: L.t("notFoundBody") + "\n" + Router.currentPath; color: Theme.textSecondary; font.pixelSize: 16; wrapMode: Text.Wrap }
        JuicyButton {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            label: L.t("goHome")
            glyph: "home"
            colors: [Theme.primary, Qt.darker(Theme.primary, 1.2)]
            onPress: Router.goHome()
        }
    }
}
