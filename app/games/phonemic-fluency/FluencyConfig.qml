import QtQuick
import QtQuick.Controls
import Kelvara

// Phonemic fluency's options: the duration, a random or a chosen letter,
// and the rules as the validator applies them.
Column {
    id: root
    required property FluencySession session
    property color accent
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("cptDuration")
        model: root.session.durationOptions
        namePrefix: "duration_"
        accent: root.accent
    }
    Rectangle {
        width: parent.width
        radius: 18
        color: Theme.surface
        border.color: Theme.border
        border.width: Theme.isDark ? 1 : 0
        implicitHeight: letterColumn.implicitHeight + 32
        Column {
            id: letterColumn
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 10
            Text { text: L.t("phonemicLetter"); color: Theme.textSecondary; font.pixelSize: 14; font.weight: Font.DemiBold; font.capitalization: Font.AllUppercase }
            CheckBox {
                id: randomBox
                objectName: "fluencyRandom"
                text: L.t("phonemicAutoPick")
                checked: root.session.randomLetter
                onToggled: root.session.randomLetter = checked
                contentItem: Text {
                    leftPadding: randomBox.indicator.width + 8
                    text: randomBox.text
                    color: Theme.text
                    font.pixelSize: 15
                    verticalAlignment: Text.AlignVCenter
                }
            }
            OptionCard {
                width: parent.width
                label: ""
                model: root.session.letterOptions
                namePrefix: "letter_"
                accent: root.accent
                border.width: 0
            }
        }
    }
    RulesNote {
        width: parent.width
        text: L.tf("phonemicRules", { n: root.session.minLength })
    }
}
