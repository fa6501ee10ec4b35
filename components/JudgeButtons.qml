import QtQuick
import Kelvara

// The two judgment buttons of a complex span: yes in green (← or Y), no in
// red (→ or N), each with its icon; they answer on press.
Row {
    id: root
    property string yesLabel
    property string noLabel
    property bool active: true
    property real buttonWidth: 180
    signal judged(bool yes)
    spacing: 14

    ResponseButton {
        objectName: "judgeYes"
        width: root.buttonWidth
        height: 60
        enabled: root.active
        opacity: root.active ? 1 : 0.55
        fill: "#22c55e"
        glyph: "checkmark"
        label: root.yesLabel
        keyHint: "← Y"
        onPress: root.judged(true)
    }
    ResponseButton {
        objectName: "judgeNo"
        width: root.buttonWidth
        height: 60
        enabled: root.active
        opacity: root.active ? 1 : 0.55
        fill: "#f43f5e"
        glyph: "close"
        label: root.noLabel
        keyHint: "→ N"
        onPress: root.judged(false)
    }
}
