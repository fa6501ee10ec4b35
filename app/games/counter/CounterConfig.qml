import QtQuick
import Kelvara

// Counter's options: the rules and the grid size.
Column {
    id: root
    required property CounterSession session
    property color accent
    spacing: 12

    RulesNote {
        width: parent.width
        text: L.t("desc_counter_rules")
    }
    OptionCard {
        width: parent.width
        label: L.t("size")
        model: root.session.sizeOptions
        namePrefix: "size_"
        accent: root.accent
    }
}
