import QtQuick

// One of the bar shapes of visual search in its 26 × 26 box: a full-height
// stem and a crossing bar, white, 3 px thick. The arms of L and Γ are half
// the stem, so that a turned L can never pass for a Γ (they are mirror
// images).
Item {
    id: shape
    property string kind: "T"
    readonly property bool centred: kind === "T" || kind === "plus"
    width: 26
    height: 26
    Rectangle { x: shape.centred ? 11 : 5; y: 0; width: 3; height: 26; color: "#ffffff" }
    Rectangle {
        x: shape.centred ? 0 : 5
        y: shape.kind === "plus" ? 11 : shape.kind === "L" ? 23 : 0
        width: shape.centred ? 26 : 13
        height: 3
        color: "#ffffff"
    }
}
