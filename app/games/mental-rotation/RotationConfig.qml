import QtQuick
import Kelvara

// Mental rotation's options: the paradigm's badge, the difficulty (gated
// by the level ladder, with the next level's hint) and the trial count.
Column {
    id: root
    required property RotationSession session
    property color accent
    spacing: 12

    Rectangle {
        objectName: "rotationBadge"
        anchors.horizontalCenter: parent.horizontalCenter
        width: badgeText.implicitWidth + 24
        height: 30
        radius: 15
        color: "#5614b0"
        Text {
            id: badgeText
            anchors.centerIn: parent
            text: "3D · Shepard-Metzler"
            color: "#ffffff"
            font.pixelSize: 13
            font.weight: Font.Bold
        }
    }
    OptionCard {
        width: parent.width
        label: L.t("difficultyLabel")
        note: root.session.nextLevelHint
        noteItalic: true
        model: root.session.difficultyOptions
        namePrefix: "diff_"
        unavailableOpacity: 0.5
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("trialsLabel")
        model: root.session.trialOptions
        namePrefix: "trials_"
        accent: "#5614b0"
    }
}
