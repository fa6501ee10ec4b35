import QtQuick
import Kelvara

// The inhibition screen's options: the paradigm with its hint, the
// difficulty (for the stop signal and the mix) and the number of trials.
Column {
    id: root
    required property InhibitionScreenSession session
    property color accent
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("inhibitionModeLabel")
        note: L.t(root.session.modeName === "stop_signal" ? "inhibitionSsHint"
                  : root.session.modeName === "mixed" ? "inhibitionMixedHint" : "inhibitionGngHint")
        model: root.session.modeOptions
        namePrefix: "mode_"
        accent: root.accent
    }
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
