import QtQuick
import Kelvara

// A complex span's option: the set size (chosen in the first colour, or
// the second when asked).
Column {
    id: root
    required property ComplexSpanSession session
    property color accent
    property bool useSecondColour: false
    readonly property var gradient: session.gradient
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("setSize")
        model: root.session.setOptions
        namePrefix: "set_"
        accent: root.useSecondColour ? root.gradient[1] : root.accent
    }
}
