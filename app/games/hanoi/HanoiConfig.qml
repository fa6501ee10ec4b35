import QtQuick
import Kelvara

// The Tower of Hanoi's options: the number of discs, with the fewest moves
// it takes.
Column {
    id: root
    required property HanoiSession session
    property color accent
    spacing: 12

    OptionCard {
        objectName: "discsCard"
        width: parent.width
        label: L.t("discsCount")
        note: L.t("hanoiOptimal") + ": " + root.session.optimal + " " + L.t("movesLabel")
        model: root.session.discOptions
        namePrefix: "discs_"
        accent: root.accent
    }
}
