import QtQuick
import Kelvara

// Memory matrix's options: the grid size (gated by the level ladder, with
// the next level's hint) and the mode.
Column {
    id: root
    required property MatrixSession session
    property color accent
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("gridSize")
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
