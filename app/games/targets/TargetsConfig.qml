import QtQuick
import Kelvara

// Targets' options: what a target is, the rule and the starting level.
Column {
    id: root
    required property TargetsSession session
    property color accent
    spacing: 12

    Rectangle {
        width: parent.width
        height: info.implicitHeight + 28
        radius: 18
        color: Theme.surface
        border.color: Theme.border
        border.width: Theme.isDark ? 1 : 0
        Row {
            id: info
            x: 16
            y: 14
            width: parent.width - 32
            spacing: 10
            Icon { name: "information-circle-outline"; size: 22; color: Theme.primary }
            Text {
                width: parent.width - 32
                text: L.t("desc_targets")
                color: Theme.text
                font.pixelSize: 15
                wrapMode: Text.Wrap
            }
        }
    }
    OptionCard {
        width: parent.width
        label: L.t("mode")
        note: root.session.joker ? L.t("hint_targets_joker") : L.t("hint_targets_field")
        model: root.session.ruleOptions
        namePrefix: "rule_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("level")
        model: root.session.levelOptions
        namePrefix: "level_"
        accent: root.accent
    }
}
