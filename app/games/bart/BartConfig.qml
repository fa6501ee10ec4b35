import QtQuick
import Kelvara

// The balloon task's options: difficulty (with its largest burst point)
// and the number of balloons.
Column {
    id: root
    required property BartSession session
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
        label: L.t("balloonsCount")
        model: root.session.balloonOptions
        namePrefix: "balloons_"
        accent: root.accent
    }
}
