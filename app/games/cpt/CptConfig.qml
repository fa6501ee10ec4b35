import QtQuick
import Kelvara

// The test's option: its duration, with a word on how demanding it is.
Column {
    id: root
    required property CptSession session
    property color accent
    readonly property var gradient: session.gradient
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("cptDuration")
        model: root.session.durationOptions
        namePrefix: "duration_"
        accent: root.gradient[1]
    }
    Text {
        objectName: "cptStrenuous"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "⚠ " + L.t("cptStrenuous")
        color: Theme.textSecondary
        font.pixelSize: 14
        wrapMode: Text.Wrap
    }
}
