import QtQuick
import Kelvara

// The rows every vocabulary quiz offers: the target language (headed by
// the interface language's own name) and the number of rounds.
Column {
    id: root
    required property WordQuizSession session
    property color accent
    property string countLabelKey: "sortRounds"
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
        label: L.t(root.countLabelKey)
        model: root.session.roundOptions
        namePrefix: "rounds_"
        accent: root.accent
    }
}
