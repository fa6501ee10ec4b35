import QtQuick
import Kelvara

// The Schulte table's options: type, script, direction, size and mode.
Column {
    id: root
    required property SchulteSession game
    property color accent
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("label_type")
        model: root.game.typeOptions
        namePrefix: "type_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("scriptLabel")
        model: root.game.scriptOptions
        namePrefix: "script_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("srsDirection")
        note: L.t("hint_backward_harder")
        model: root.game.directionOptions
        namePrefix: "direction_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("size")
        note: root.game.nextLevelHint
        noteItalic: true
        model: root.game.sizeOptions
        namePrefix: "size_"
        unavailableOpacity: 0.4
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("mode")
        model: root.game.modeOptions
        namePrefix: "mode_"
        accent: root.accent
    }
}
