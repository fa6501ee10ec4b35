import QtQuick
import Kelvara

// The Schulte table's options: type, script, direction, size and mode.
Column {
    id: root
    required property SchulteSession session
    property color accent
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("label_type")
        model: root.session.typeOptions
        namePrefix: "type_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("scriptLabel")
        model: root.session.scriptOptions
        namePrefix: "script_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("srsDirection")
        note: L.t("hint_backward_harder")
        model: root.session.directionOptions
        namePrefix: "direction_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("size")
        note: root.session.nextLevelHint
        noteItalic: true
        model: root.session.sizeOptions
        namePrefix: "size_"
        unavailableOpacity: 0.4
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("mode")
        model: root.session.modeOptions
        namePrefix: "mode_"
        accent: root.accent
    }
}
