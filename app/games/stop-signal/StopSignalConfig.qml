import QtQuick
import Kelvara

// The stop signal's options: difficulty, the number of trials and how the
// stop delay is set.
Column {
    id: root
    required property StopSignalSession session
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
    OptionCard {
        width: parent.width
        label: L.t("ssdModeLabel")
        model: root.session.ssdOptions
        namePrefix: "ssd_"
        accent: root.accent
    }
    RulesNote {
        objectName: "ssdModeHint"
        width: parent.width
        text: L.t("ssdModeHint")
    }
}
