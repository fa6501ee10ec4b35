import QtQuick
import Kelvara

// Number patterns' options: the difficulty (gated by the level ladder, with
// the next level's hint) and the trial count.
Column {
    id: root
    required property PatternSession session
    property color accent
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("difficultyLabel")
        note: root.session.nextLevelHint
        noteItalic: true
        model: root.session.difficultyOptions
        namePrefix: "diff_"
        unavailableOpacity: 0.5
        accent: "#7028e4"
    }
    OptionCard {
        width: parent.width
        label: L.t("trialsLabel")
        model: root.session.trialOptions
        namePrefix: "trials_"
        accent: "#7028e4"
    }
}
