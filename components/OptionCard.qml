pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvara

// One option of a configuration page: a label and the row of its choices,
// drawn from the session's option model; a press goes back to the model.
Rectangle {
    id: root
    property string label
    property string note: ""
    property bool noteItalic: false
    property OptionModel model
    property color accent: Theme.primary
    // How unavailable choices are dimmed (the Schulte table dims to 40 %).
    property real unavailableOpacity: 0.5
    // Object names of the choices: prefix + option id.
    property string namePrefix: ""
    visible: model ? model.shown : true
    radius: 18
    color: Theme.surface
    border.color: Theme.border
    border.width: Theme.isDark ? 1 : 0
    implicitHeight: column.implicitHeight + 32
    ButtonGroup { id: group }
    Column {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 12
        Text { text: root.label; color: Theme.textSecondary; font.pixelSize: 14; font.weight: Font.DemiBold; font.capitalization: Font.AllUppercase; font.letterSpacing: 0.6 }
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: root.model
                delegate: ChoiceButton {
                    required property var model
                    objectName: root.namePrefix + model.optionId
                    ButtonGroup.group: group
                    text: (model.labelKey !== "" ? L.t(model.labelKey) : "") + model.label
                    glyph: model.glyph
                    available: model.available
                    locked: model.locked
                    selected: model.selected
                    accent: root.accent
                    unavailableOpacity: root.unavailableOpacity
                    onChosen: root.model.choose(model.optionId)
                }
            }
        }
        Text {
            visible: root.note !== ""
            width: parent.width
            text: root.note
            color: Theme.textSecondary
            font.pixelSize: 13
            font.italic: root.noteItalic
            wrapMode: Text.Wrap
        }
    }
}
