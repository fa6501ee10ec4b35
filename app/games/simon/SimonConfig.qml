import QtQuick
import Kelvara

// The Simon task's options: the rule (blue is left, red is right), the
// difficulty and the number of trials.
Column {
    id: root
    required property SimonSession session
    property color accent
    spacing: 12

    Rectangle {
        objectName: "simonRuleCard"
        width: parent.width
        height: 96
        radius: 18
        color: Theme.surface
        border.color: Theme.border
        border.width: Theme.isDark ? 1 : 0
        Column {
            x: 16
            y: 14
            spacing: 12
            Text { text: L.t("simonRule"); color: Theme.textSecondary; font.pixelSize: 14; font.weight: Font.DemiBold }
            Row {
                spacing: 10
                Rectangle { width: 28; height: 28; radius: 6; color: "#3b82f6"; anchors.verticalCenter: parent.verticalCenter }
                Icon { name: "arrow-back"; size: 22; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
                Text { text: L.t("simonLeftBtn"); color: Theme.text; font.pixelSize: 16; font.weight: Font.Bold; anchors.verticalCenter: parent.verticalCenter }
                Text { text: "·"; color: Theme.textSecondary; font.pixelSize: 22; anchors.verticalCenter: parent.verticalCenter }
                Rectangle { width: 28; height: 28; radius: 6; color: "#ef4444"; anchors.verticalCenter: parent.verticalCenter }
                Icon { name: "arrow-forward"; size: 22; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
                Text { text: L.t("simonRightBtn"); color: Theme.text; font.pixelSize: 16; font.weight: Font.Bold; anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }
    OptionCard {
        width: parent.width
        label: L.t("difficultyLabel")
        model: root.session.difficultyOptions
        namePrefix: "diff_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("trialsLabel")
        model: root.session.trialOptions
        namePrefix: "trials_"
        accent: root.accent
    }
}
