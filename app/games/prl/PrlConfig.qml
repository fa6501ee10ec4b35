import QtQuick
import Kelvara

// Reversal learning's option: the difficulty with its reward chance and
// length, and the key rule.
Column {
    id: root
    required property PrlSession session
    property color accent
    readonly property var gradient: session.gradient
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("difficultyLabel")
        note: "💡 " + L.t("prlNote")
        model: root.session.difficultyOptions
        namePrefix: "diff_"
        accent: root.gradient[1]
    }
}
