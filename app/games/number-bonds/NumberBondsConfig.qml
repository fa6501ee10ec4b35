import QtQuick
import Kelvara

// Number bonds' options: the difficulty and the number of rounds (chosen
// in the second colour of the game).
Column {
    id: root
    required property NumberBondsSession session
    property color accent
    readonly property var gradient: session.gradient
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("difficultyLabel")
        model: root.session.difficultyOptions
        namePrefix: "diff_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("trialsLabel")
        model: root.session.roundOptions
        namePrefix: "trials_"
        accent: root.gradient[1]
    }
}
