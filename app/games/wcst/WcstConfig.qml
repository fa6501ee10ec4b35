import QtQuick
import Kelvara

// Card sorting's option: the number of cards.
Column {
    id: root
    required property WcstSession session
    property color accent
    readonly property var gradient: session.gradient
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("trialsLabel")
        model: root.session.trialOptions
        namePrefix: "trials_"
        accent: root.gradient[1]
    }
}
