import QtQuick
import Kelvara

// A game of the catalogue whose play is not there yet: its intro card
// with what the catalogue knows, without a start.
Item {
    id: screen
    // Read once: the route changes when another screen is pushed on top.
    property var game: null

    Rectangle { anchors.fill: parent; color: Theme.background }
    IntroCard {
        objectName: "comingSoon"
        anchors.fill: parent
        comingSoon: true
        game: screen.game || ({})
        onBack: Router.goBackOrHome()
    }
    Component.onCompleted: game = Catalogue.gameForPath(Router.currentPath)
}
