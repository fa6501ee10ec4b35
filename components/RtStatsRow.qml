import QtQuick
import Kelvara

// The status row of a reaction-time play: trial of N, hits, errors and,
// when given, the running mean of correct times.
Row {
    id: root
    property int trial
    property int trials
    property int hits
    property int errors
    // Below 0: no mean shown.
    property int meanRt: -1
    spacing: 18
    Text {
        objectName: "rtTrial"
        text: root.trial + " / " + root.trials
        color: Theme.text
        font.pixelSize: 18
        font.weight: Font.Bold
    }
    Text {
        objectName: "rtHits"
        text: "✓ " + root.hits
        color: "#22c55e"
        font.pixelSize: 18
        font.weight: Font.Bold
    }
    Text {
        objectName: "rtErrors"
        text: "✗ " + root.errors
        color: "#f43f5e"
        font.pixelSize: 18
        font.weight: Font.Bold
    }
    Text {
        objectName: "rtMean"
        visible: root.meanRt >= 0
        text: root.meanRt + " " + L.t("unitMs")
        color: Theme.textSecondary
        font.pixelSize: 18
        font.weight: Font.DemiBold
    }
}
