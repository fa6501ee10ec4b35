import QtQuick
import Kelvara

// Visual search's options: difficulty and the number of rounds.
Column {
    id: root
    required property SearchSession session
    property color accent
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
        namePrefix: "rounds_"
        accent: root.accent
    }
}
