import QtQuick
import Kelvara

// Word sorting's options: the target language, the rounds and the number
// of topics to choose from.
Column {
    id: root
    required property SemanticSortSession session
    property color accent
    spacing: 12

    WordQuizOptions {
        width: parent.width
        session: root.session
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("sortCats")
        model: root.session.topicOptions
        namePrefix: "cats_"
        accent: root.accent
    }
}
