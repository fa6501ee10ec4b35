import QtQuick
import Kelvara

// The two round answer buttons of a left/right task, in the game's two
// colours, with their keys (← or F, → or J) shown on them.
Row {
    id: root
    property var colors: [Theme.primary, Theme.primary]
    property int size: 88
    signal answer(string side)
    spacing: 48
    ResponseButton {
        objectName: "answer_left"
        width: root.size
        height: root.size
        radius: root.size / 2
        glyph: "arrow-back"
        keyHint: "← F"
        fill: root.colors[0]
        onPress: root.answer("left")
    }
    ResponseButton {
        objectName: "answer_right"
        width: root.size
        height: root.size
        radius: root.size / 2
        glyph: "arrow-forward"
        keyHint: "→ J"
        fill: root.colors[1]
        onPress: root.answer("right")
    }
}
