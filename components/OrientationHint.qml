import QtQuick
import Kelvara

// Covers everything when the window is wider than high and under 480 px
// high, except on the Sudoku screen.
Rectangle {
    id: root
    // It fills the window.
    property real windowWidth: width
    property real windowHeight: height
    visible: Router.orientationHint(windowWidth, windowHeight)
    color: Theme.background
    MouseArea { anchors.fill: parent; hoverEnabled: true; preventStealing: true }
    Column {
        anchors.centerIn: parent
        spacing: 12
        width: parent.width - 48
        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "phone-portrait-outline"; color: Theme.text; size: 64 }
        Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: L.t("orientationTitle"); color: Theme.text; font.pixelSize: 22; font.weight: Font.Bold; wrapMode: Text.Wrap }
        Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: L.t("orientationSubtitle"); color: Theme.textSecondary; font.pixelSize: 16; wrapMode: Text.Wrap }
    }
}
