import QtQuick
import Kelvara

// The Tower of London's options: difficulty and the number of problems.
Column {
    id: root
    required property LondonSession session
    property color accent
    readonly property var gradient: session.gradient
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("difficultyLabel")
        model: root.session.difficultyOptions
        namePrefix: "diff_"
        accent: root.gradient[1]
    }
    OptionCard {
        width: parent.width
        label: L.t("trialsLabel")
        model: root.session.trialOptions
        namePrefix: "trials_"
        accent: root.gradient[1]
    }
}
