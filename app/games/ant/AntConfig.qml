import QtQuick
import Kelvara

// The attention network test's option: the number of trials.
Column {
    id: root
    required property AntSession session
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
