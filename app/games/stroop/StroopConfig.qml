import QtQuick
import Kelvara

// The colour-word Stroop game's option: answer by the ink or by the word.
Column {
    id: root
    required property StroopSession session
    property color accent
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("stroopModeLabel")
        model: root.session.modeOptions
        namePrefix: "mode_"
        accent: root.accent
    }
}
