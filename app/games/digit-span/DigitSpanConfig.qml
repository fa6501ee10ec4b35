import QtQuick
import Kelvara

// Digit span's options: the direction (backward opens with the level gate)
// and the start length.
Column {
    id: root
    required property DigitSpanSession session
    property color accent
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("directionLabel")
        note: root.session.nextLevelHint
        noteItalic: true
        model: root.session.directionOptions
        namePrefix: "direction_"
        unavailableOpacity: 0.5
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("startLengthLabel")
        model: root.session.lengthOptions
        namePrefix: "length_"
        accent: root.accent
    }
}
