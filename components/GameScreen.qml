import QtQuick
import QtQuick.Controls
import Kelvara

// The frame of every game screen: background, the intro card from the
// catalogue entry, the header with its restart button, the configuration
// layout (hero card, the game's options, start button), the play page and
// the result card, switched by the session's phase. A game supplies its
// session, its options page and its play page.
Item {
    id: screen
    required property GameSession session
    property Component configPage
    property Component playPage
    readonly property var game: session.game
    readonly property var gradient: game.gradient || ["#667eea", "#764ba2"]
    // The accent of choices and figures: the game's first colour.
    readonly property color accent: gradient[0]

    function leave() {
        session.leave()
        Router.goBackOrHome()
    }

    Rectangle { anchors.fill: parent; color: Theme.background }

    Loader {
        anchors.fill: parent
        active: screen.session.phase === GameSession.Intro
        sourceComponent: IntroCard {
            game: screen.game
            onStart: screen.session.openConfig()
            onBack: screen.leave()
        }
    }

    GameHeader {
        id: header
        visible: screen.session.phase !== GameSession.Intro
        width: parent.width
        title: screen.session.phase === GameSession.Config ? L.t("configureGame") : L.t(screen.game.nameKey || "")
        rightIcon: screen.session.phase === GameSession.Playing && screen.session.restartable ? "refresh" : ""
        rightName: L.t("a11yRestart")
        onBack: screen.leave()
        onRightClicked: screen.session.restart()
    }

    Loader {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        active: screen.session.phase === GameSession.Config
        sourceComponent: Flickable {
            id: flick
            contentHeight: column.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollIndicator.vertical: ScrollIndicator {}
            Column {
                id: column
                width: Math.min(flick.width - 32, 760)
                x: (flick.width - width) / 2
                y: 4
                spacing: 12
                ConfigHero {
                    width: parent.width
                    game: screen.game
                }
                Loader {
                    width: parent.width
                    sourceComponent: screen.configPage
                }
                JuicyButton {
                    objectName: "configStart"
                    width: parent.width
                    label: L.t("start")
                    glyph: "play"
                    colors: screen.gradient
                    onPress: screen.session.start()
                }
            }
        }
    }

    Loader {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        active: screen.session.phase === GameSession.Playing
        sourceComponent: screen.playPage
    }

    Loader {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        active: screen.session.phase === GameSession.Result
        sourceComponent: ResultCard {
            figures: screen.session.resultFigures
            tokens: screen.session.tokensCredited
            gradient: screen.gradient
            onPlayAgain: screen.session.playAgain()
            onGoHome: {
                screen.session.leave()
                Router.goHome()
            }
        }
    }
}
