import QtQuick
import QtQuick.Controls
import Kelvara

// The configuration layout of every game: the hero card, the game's own
// options page and the start button, scrolling together.
Flickable {
    id: root
    required property GameSession session
    required property color accent
    property Component optionsPage
    contentHeight: column.implicitHeight + 32
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollIndicator.vertical: ScrollIndicator {}
    Column {
        id: column
        width: Math.min(root.width - 32, 760)
        x: (root.width - width) / 2
        y: 4
        spacing: 12
        ConfigHero {
            width: parent.width
            game: root.session.game
        }
        PageHost {
            width: parent.width
            active: true
            component: root.optionsPage
            initial: ({ session: root.session, accent: root.accent })
        }
        JuicyButton {
            objectName: "configStart"
            width: parent.width
            readonly property var custom: root.session.startLabel
            label: custom.key ? L.tf(custom.key, custom.values) : L.t("start")
            glyph: "play"
            colors: root.session.gradient
            tint: Theme.useDarkText(root.session.gradient) ? "#3f2b96" : "#ffffff"
            onPress: root.session.start()
        }
    }
}
