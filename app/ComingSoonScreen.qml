import QtQuick
import Kelvara

// A screen that is not there yet. A game of the catalogue shows its intro
// card with what the catalogue knows, without a start; any other screen
// its name and a short note.
FocusScope {
    id: screen
    // Read once: the route changes when another screen is pushed on top.
    // Undefined for a route that is no game.
    property var game: null
    readonly property bool isGame: !!game
    property string path: ""
    readonly property var titles: ({
        "/achievements": "a11yAchievements",
        "/shop": "homeShop",
        "/statistics": "statistics",
        "/settings": "settings",
        "/warmup-bridge": "complexWarmup",
        "/warmup-complete": "complexWarmup",
        "/assessment-result": "complexAssessment"
    })
    focus: true
    Keys.onEscapePressed: Router.goBackOrHome()

    Rectangle { anchors.fill: parent; color: Theme.background }
    IntroCard {
        objectName: "comingSoon"
        visible: screen.isGame
        anchors.fill: parent
        comingSoon: true
        game: screen.game || ({})
        onBack: Router.goBackOrHome()
    }
    Item {
        visible: !screen.isGame
        anchors.fill: parent
        IconButton {
            objectName: "backButton"
            x: 16
            y: 12
            glyph: "arrow-back"
            accessibleName: L.t("a11yBack")
            focus: true
            onClicked: Router.goBackOrHome()
        }
        Column {
            objectName: "comingSoonScreen"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 460)
            spacing: 14
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "🚧"
                font.pixelSize: 64
            }
            Text {
                width: parent.width
                text: L.t(screen.titles[screen.path] || "comingSoon")
                color: Theme.text
                font.pixelSize: 26
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                text: L.t("comingSoonScreenBody")
                color: Theme.textSecondary
                font.pixelSize: 16
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
    }
    Component.onCompleted: {
        path = Router.currentPath
        game = Catalogue.gameForPath(path)
    }
}
