import QtQuick
import Kelvara

// Spatial cueing's options: difficulty (how often the cue is right) and the
// number of trials.
Column {
    id: root
    required property PosnerSession session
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
        model: root.session.trialOptions
        namePrefix: "trials_"
        accent: root.accent
    }
}
