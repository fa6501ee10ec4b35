import QtQuick
import Kelvara

// Spot the difference's option: the differences in each round.
Column {
    id: root
    required property SpotSession session
    property color accent
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("diffsCount")
        model: root.session.countOptions
        namePrefix: "count_"
        accent: root.accent
    }
}
