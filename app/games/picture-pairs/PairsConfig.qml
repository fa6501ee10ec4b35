import QtQuick
import QtQuick.Controls
import Kelvara

// Picture pairs' options: the mode; in the game mode the level the run
// starts at, in one round the pair count (gated by the level ladder), photo
// memory and its preview time.
Column {
    id: root
    required property PairsSession session
    property color accent
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("mode")
        note: root.session.gameMode ? L.t("pairsModeGameDesc") : L.t("pairsModeSingleDesc")
        model: root.session.modeOptions
        namePrefix: "mode_"
        accent: root.accent
    }
    Card {
        objectName: "pairsLevelCard"
        visible: root.session.gameMode
        width: parent.width
        Column {
            width: parent.width
            spacing: 4
            Text {
                text: L.t("level") + " " + root.session.level
                color: Theme.text
                font.pixelSize: 20
                font.weight: Font.Bold
            }
            Text {
                text: L.tf("pairsLevelLine", { pairs: root.session.levelPairs,
                                               seconds: root.session.levelPreviewSeconds.toFixed(1) })
                color: Theme.textSecondary
                font.pixelSize: 15
            }
        }
    }
    OptionCard {
        visible: !root.session.gameMode
        width: parent.width
        label: L.t("pairsCount")
        note: root.session.nextLevelHint
        noteItalic: true
        model: root.session.pairOptions
        namePrefix: "pairs_"
        unavailableOpacity: 0.4
        accent: root.accent
    }
    Card {
        visible: !root.session.gameMode
        width: parent.width
        Column {
            width: parent.width
            spacing: 8
            CheckBox {
                id: photo
                objectName: "photoMemory"
                text: L.t("label_photo_memory")
                checked: root.session.photoMemory
                onToggled: root.session.photoMemory = checked
                font.pixelSize: 16
                font.weight: Font.DemiBold
                palette.windowText: Theme.text
            }
            Text {
                width: parent.width
                text: L.t("desc_photo_memory")
                color: Theme.textSecondary
                font.pixelSize: 14
                wrapMode: Text.WordWrap
            }
        }
    }
    OptionCard {
        visible: !root.session.gameMode && root.session.photoMemory
        width: parent.width
        label: ""
        model: root.session.previewOptions
        namePrefix: "preview_"
        accent: root.accent
    }
}
