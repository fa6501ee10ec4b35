import QtQuick
import Kelvara

// The eyes test's option: the number of trials, and a note on the drawn
// pictures.
Column {
    id: root
    required property RmetSession session
    property color accent
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("trialsLabel")
        model: root.session.trialOptions
        namePrefix: "trials_"
        accent: root.session.gradient.length > 1 ? root.session.gradient[1] : root.accent
    }
    Text {
        objectName: "rmetNote"
        width: parent.width
        text: L.t("rmetNote")
        color: Theme.textSecondary
        font.pixelSize: 13
        font.italic: true
        wrapMode: Text.WordWrap
    }
}
