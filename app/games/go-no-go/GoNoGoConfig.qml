import QtQuick
import Kelvara

// Go/no-go's options: the number of trials, and the rule in one line.
Column {
    id: root
    required property GoNoGoSession session
    property color accent
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("trialsLabel")
        model: root.session.trialOptions
        namePrefix: "trials_"
        accent: root.accent
    }
    Text {
        objectName: "goNoGoLegend"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "🟢 " + L.t("goNoGoGoLabel") + "   🔴 " + L.t("goNoGoNoGoLabel")
        color: Theme.text
        font.pixelSize: 16
    }
}
