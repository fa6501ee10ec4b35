import QtQuick
import Kelvara

// Covers everything when the window is wider than high and under 480 px
// high, except on the Sudoku screen.
Rectangle {
    id: root
    property real windowWidth
    property real windowHeight
    readonly property var texts: ({
        ru: ["Поверни телефон вертикально", "Приложение работает в портретном режиме"],
        en: ["Rotate your phone to portrait", "The app works in portrait mode"],
        es: ["Gira el teléfono en vertical", "La app funciona en modo vertical"],
        pt: ["Gire o telefone na vertical", "O app funciona no modo retrato"],
        de: ["Drehe dein Handy ins Hochformat", "Die App läuft im Hochformat"],
        zh: ["请将手机竖屏", "应用为竖屏模式"],
        hi: ["फ़ोन को लंबवत घुमाएँ", "ऐप पोर्ट्रेट मोड में चलता है"]
    })
    readonly property var lines: L.pick(texts)
    visible: Kit.orientationHint(windowWidth, windowHeight, Router.currentPath)
    color: Theme.background
    MouseArea { anchors.fill: parent; hoverEnabled: true; preventStealing: true }
    Column {
        anchors.centerIn: parent
        spacing: 12
        width: parent.width - 48
        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "phone-portrait-outline"; color: Theme.text; size: 64 }
        Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: root.lines[0]; color: Theme.text; font.pixelSize: 22; font.weight: Font.Bold; wrapMode: Text.Wrap }
        Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: root.lines[1]; color: Theme.textSecondary; font.pixelSize: 16; wrapMode: Text.Wrap }
    }
}
