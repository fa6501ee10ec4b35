import QtQuick
import Kelvara

// Corsi blocks' options: the direction (backward opens with the level
// gate) and the start length.
Column {
    id: root
    required property CorsiSession session
    property color accent
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("mode")
        note: root.session.nextLevelHint
        noteItalic: true
        model: root.session.directionOptions
        namePrefix: "direction_"
        unavailableOpacity: 0.5
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("startLength")
        model: root.session.lengthOptions
        namePrefix: "length_"
        accent: root.accent
    }
}
