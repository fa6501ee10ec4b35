import QtQuick
import QtQuick.Dialogs
import Kelvara

// The frame of every game screen: background, the intro card from the
// catalogue entry, the header with its restart button, the configuration
// layout (hero card, the game's options, start button), the play page and
// the result card, switched by the session's phase. A game supplies its
// session, its options page and its play page; each page is created with
// `session` and `accent` set.
FocusScope {
    id: screen
    required property GameSession session
    property Component configPage
    property Component playPage
    // The result card's picture, title key and line beneath (a key; none
    // when empty).
    property string resultGlyph: "trophy"
    property string resultTitleKey: "complete"
    property string resultSubtitleKey: ""
    // A game that ends otherwise sets the card's texts itself (over the
    // keys when not empty), its emoji, and what its two buttons say; with
    // `ownResultButtons` the buttons only send resultAgain / resultHome.
    property string resultTitleText: ""
    property string resultSubtitleText: ""
    property string resultEmoji: ""
    property string resultAgainLabel: ""
    property string resultAgainGlyph: "refresh"
    property string resultHomeLabel: ""
    property string resultHomeGlyph: "home"
    property bool ownResultButtons: false
    signal resultAgain()
    signal resultHome()
    // The header's title outside the configuration.
    property string playTitle: L.t(session.nameKey)
    readonly property var gradient: session.gradient
    // The accent of choices and figures: the game's first colour.
    readonly property color accent: gradient[0]
    focus: true
    // Escape leaves as the back button does, from any phase.
    Keys.onEscapePressed: {
        screen.session.leave()
        Router.goBackOrHome()
    }

    Rectangle { anchors.fill: parent; color: Theme.background }

    PageHost {
        anchors.fill: parent
        fill: true
        active: screen.session.phase === GameSession.Intro
        component: introPage
        initial: ({ session: screen.session })
    }

    GameHeader {
        id: header
        visible: screen.session.phase !== GameSession.Intro
        width: parent.width
        title: screen.session.phase === GameSession.Config ? L.t("configureGame") : screen.playTitle
        rightIcon: screen.session.phase === GameSession.Playing && screen.session.restartable ? "refresh" : ""
        rightName: L.t("a11yRestart")
        onBack: {
            screen.session.leave()
            Router.goBackOrHome()
        }
        onRightClicked: screen.session.restart()
    }

    PageHost {
        id: body
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        fill: true
        active: screen.session.phase === GameSession.Config
        component: configLayout
        initial: ({ session: screen.session, accent: screen.accent, optionsPage: screen.configPage })
    }
    PageHost {
        anchors.fill: body
        fill: true
        active: screen.session.phase === GameSession.Playing
        component: screen.playPage
        initial: ({ session: screen.session, accent: screen.accent })
    }
    PageHost {
        anchors.fill: body
        fill: true
        active: screen.session.phase === GameSession.Result
        component: resultPage
        initial: ({ session: screen.session, frame: screen, glyph: screen.resultGlyph,
                    title: screen.resultTitleText !== "" ? screen.resultTitleText : L.t(screen.resultTitleKey),
                    subtitle: screen.resultSubtitleText !== "" ? screen.resultSubtitleText
                              : screen.resultSubtitleKey !== "" ? L.t(screen.resultSubtitleKey) : "" })
    }

    Component {
        id: introPage
        IntroCard {
            id: intro
            required property GameSession session
            game: intro.session.game
            onStart: intro.session.openConfig()
            onBack: {
                intro.session.leave()
                Router.goBackOrHome()
            }
        }
    }
    Component {
        id: configLayout
        GameConfigPage {}
    }
    Component {
        id: resultPage
        ResultCard {
            id: card
            required property GameSession session
            // The screen, for the texts and actions a game sets.
            required property GameScreen frame
            figures: card.session.resultFigures
            tokens: card.session.tokensCredited
            gradient: card.session.gradient
            trials: card.session.trialsSaved
            onSaveTrials: trialsDialog.open()
            emoji: card.frame.resultEmoji
            againLabel: card.frame.resultAgainLabel !== "" ? card.frame.resultAgainLabel : L.t("playAgain")
            againGlyph: card.frame.resultAgainGlyph
            homeLabel: card.frame.resultHomeLabel !== "" ? card.frame.resultHomeLabel : L.t("goHome")
            homeGlyph: card.frame.resultHomeGlyph
            onPlayAgain: {
                if (card.frame.ownResultButtons)
                    card.frame.resultAgain()
                else
                    card.session.playAgain()
            }
            onGoHome: {
                if (card.frame.ownResultButtons) {
                    card.frame.resultHome()
                    return
                }
                card.session.leave()
                Router.goHome()
            }
            FileDialog {
                id: trialsDialog
                title: L.t("saveTrialsCsv")
                fileMode: FileDialog.SaveFile
                defaultSuffix: "csv"
                nameFilters: [L.t("statsFilterTrials") + " (*.csv)"]
                onAccepted: {
                    const r = card.session.exportTrials("" + selectedFile)
                    card.notice = r.ok ? L.tf("trialsExportDone", { count: r.count, file: r.file })
                                       : L.tf("statsExportFailed", { error: r.error || "" })
                }
            }
        }
    }
}
