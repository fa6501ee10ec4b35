import QtQuick
import Kelvara

// Eye gymnastics' options: duration, dot speed and mode, and what the
// exercises can and cannot do.
Column {
    id: root
    required property EyeGymSession session
    property color accent
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("eyeDurationLabel")
        model: root.session.durationOptions
        namePrefix: "duration_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("eyeSpeedLabel")
        model: root.session.speedOptions
        namePrefix: "speed_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("eyeModeLabel")
        model: root.session.modeOptions
        namePrefix: "mode_"
        accent: root.accent
    }
    Text {
        objectName: "eyeDisclaimer"
        width: parent.width
        text: L.t("eyeDisclaimer")
        color: Theme.textSecondary
        font.pixelSize: 14
        font.italic: true
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }
}
