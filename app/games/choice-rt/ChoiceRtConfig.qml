import QtQuick
import Kelvara

// Choice reaction time's options: two or four directions, and the number
// of trials.
Column {
    id: root
    required property ChoiceRtSession session
    property color accent
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("mode")
        model: root.session.modeOptions
        namePrefix: "mode_"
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
