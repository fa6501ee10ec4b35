import QtQuick
import Kelvara

// Word pairs' options: the rules, the mode, in translation mode the
// target language, and the number of pairs.
Column {
    id: root
    required property WordPairsSession session
    property color accent
    spacing: 12

    RulesNote {
        width: parent.width
        text: L.t("desc_word_pairs_rules")
    }
    OptionCard {
        width: parent.width
        label: L.t("mode")
        model: root.session.modeOptions
        namePrefix: "mode_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("label_translate") + ": " + root.session.baseName + " →"
        model: root.session.targetOptions
        namePrefix: "target_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("label_pairs_count")
        model: root.session.countOptions
        namePrefix: "count_"
        accent: root.accent
    }
}
