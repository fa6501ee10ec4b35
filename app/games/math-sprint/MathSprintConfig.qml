import QtQuick
import Kelvara

// Math sprint's options: the difficulty, locked levels dimmed with the
// next level's hint below, and the duration.
Column {
    id: root
    required property MathSprintSession session
    property color accent
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("difficultyLabel")
        note: root.session.nextLevelHint
        noteItalic: true
        model: root.session.difficultyOptions
        namePrefix: "diff_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("durationLabel")
        model: root.session.durationOptions
        namePrefix: "duration_"
        accent: root.accent
    }
}
