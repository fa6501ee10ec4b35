import QtQuick
import Kelvara

// Symbol–digit coding's options: the duration (chosen in the game's second
// colour).
Column {
    id: root
    required property SdmtSession session
    property color accent
    readonly property var gradient: session.gradient
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("duration")
        model: root.session.durationOptions
        namePrefix: "duration_"
        accent: root.gradient[1]
    }
}
