import QtQuick
import Kelvara

// N-back's options: the depth (locked depths dimmed, with the next one's
// hint), the modality and the number of trials.
Column {
    id: root
    required property NBackSession session
    property color accent
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("nLevelLabel")
        note: root.session.nextLevelHint
        noteItalic: true
        model: root.session.depthOptions
        namePrefix: "depth_"
        unavailableOpacity: 0.5
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("nBackModality")
        model: root.session.modalityOptions
        namePrefix: "modality_"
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
