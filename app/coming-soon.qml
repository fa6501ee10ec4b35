import QtQuick
import Kelvara

// A game of the catalogue whose play is not there yet: its intro card
// with what the catalogue knows, without a start.
Item {
    id: screen
    // Read once: the route changes when another screen is pushed on top.
    property var game: null
    readonly property var help: Kit.helpFor(game ? game.route : "")

    Rectangle { anchors.fill: parent; color: Theme.background }
    IntroCard {
        objectName: "comingSoon"
        anchors.fill: parent
        comingSoon: true
        nameKey: screen.game ? screen.game.nameKey : ""
        icon: screen.game ? screen.game.icon : "help-circle"
        gradient: screen.game ? screen.game.gradient : ["#64748b", "#334155"]
        skillKey: screen.game ? screen.game.skillKey : ""
        descriptionKey: screen.help ? screen.help.introKey : (screen.game ? screen.game.descKey : "")
        onBack: Router.goBackOrHome()
    }
    Component.onCompleted: game = Catalogue.gameForPath(Router.currentPath)
}
