import QtQuick
import Kelvara

// The emotional Stroop game's option: the number of trials.
Column {
    id: root
    required property StroopEmotionalSession session
    property color accent
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("trialsLabel")
        model: root.session.trialOptions
        namePrefix: "trials_"
        accent: root.accent
    }
}
