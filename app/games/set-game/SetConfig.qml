import QtQuick
import Kelvara

// Triples' option: the rounds of a play.
Column {
    id: root
    required property SetSession session
    property color accent
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("trialsLabel")
        model: root.session.roundOptions
        namePrefix: "rounds_"
        accent: "#185a9d"
    }
}
