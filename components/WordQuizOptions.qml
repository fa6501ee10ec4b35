import QtQuick
import Kelvara

// The rows every vocabulary quiz offers: the target language (headed by
// the interface language's own name) and the number of rounds.
Column {
    id: root
    required property WordQuizSession session
    property color accent
    spacing: 12

    OptionCard {
        width: parent.width
        label: root.session.baseName + " →"
        model: root.session.targetOptions
        namePrefix: "target_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("sortRounds")
        model: root.session.roundOptions
        namePrefix: "rounds_"
        accent: root.accent
    }
}
