import QtQuick
import Kelvara

// Mnemonics' options: the rules, words or numbers, and how many.
Column {
    id: root
    required property MnemonicsSession session
    property color accent
    spacing: 12

    RulesNote {
        width: parent.width
        text: L.t("desc_mnemonics_rules")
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
        label: L.t("label_count")
        model: root.session.countOptions
        namePrefix: "count_"
        accent: root.accent
    }
}
