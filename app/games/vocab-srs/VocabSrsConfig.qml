import QtQuick
import QtQuick.Controls
import Kelvara

// The vocabulary trainer's options: what the pair has learned, the target
// language, new cards per session, the direction, and the player's own
// words (added in a dialog, one pair per line).
Column {
    id: root
    required property VocabSrsSession session
    property color accent
    spacing: 12
    Component.onCompleted: session.reloadStats()

    Text {
        objectName: "srsStats"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: L.t("srsLearnedLabel") + ": " + root.session.learned + "/" + root.session.totalWords + " · "
              + L.t("srsDueLabel") + ": " + root.session.dueNow + " · " + L.t("srsOwnLabel") + ": " + root.session.customCount
        color: Theme.textSecondary
        font.pixelSize: 14
        font.weight: Font.DemiBold
    }
    OptionCard {
        width: parent.width
        label: root.session.baseName + " →"
        model: root.session.targetOptions
        namePrefix: "target_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("srsNewPerSession")
        model: root.session.newLimitOptions
        namePrefix: "new_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("srsDirection")
        model: root.session.directionOptions
        namePrefix: "direction_"
        accent: root.accent
    }
    // Own words: the row opens the dialog.
    AbstractButton {
        id: myWords
        objectName: "srsMyWords"
        width: parent.width
        height: 56
        Accessible.name: L.t("srsMyWords")
        onClicked: {
            added.count = -1
            dialog.open()
        }
        background: Rectangle {
            radius: 18
            color: myWords.hovered ? Qt.lighter(Theme.surface, 1.04) : Theme.surface
            border.color: myWords.visualFocus ? root.accent : Theme.border
            border.width: myWords.visualFocus ? 2 : (Theme.isDark ? 1 : 0)
        }
        contentItem: Row {
            leftPadding: 16
            spacing: 10
            Icon { name: "list-outline"; color: root.accent; size: 22; anchors.verticalCenter: parent.verticalCenter }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: L.t("srsMyWords") + (root.session.customCount > 0 ? " (" + root.session.customCount + ")" : "")
                color: Theme.text
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    BottomSheet {
        id: dialog
        title: L.t("srsMyWords")
        Column {
            width: parent.width
            spacing: 12
            Text {
                width: parent.width
                text: L.t("srsAddWordsHint")
                color: Theme.textSecondary
                font.pixelSize: 14
                wrapMode: Text.WordWrap
            }
            TextArea {
                id: words
                objectName: "srsWordsField"
                width: parent.width
                height: 160
                wrapMode: TextEdit.Wrap
                placeholderText: L.t("srsPairExample") + "\n" + L.t("srsPairExample")
                placeholderTextColor: Theme.textSecondary
                color: Theme.text
                font.pixelSize: 16
                inputMethodHints: Qt.ImhNoPredictiveText
                background: Rectangle {
                    radius: 12
                    color: Theme.background
                    border.color: words.activeFocus ? root.accent : Theme.border
                    border.width: words.activeFocus ? 2 : 1
                }
            }
            Text {
                id: added
                property int count: -1
                objectName: "srsAddedText"
                visible: count >= 0
                text: L.t("srsAdded") + ": " + count
                color: "#34d399"
                font.pixelSize: 15
                font.weight: Font.Bold
            }
            Row {
                spacing: 10
                JuicyButton {
                    objectName: "srsAddBtn"
                    width: 160
                    label: L.t("srsAddBtn")
                    glyph: "add-circle"
                    colors: root.session.gradient
                    onPress: {
                        added.count = root.session.addWords(words.text)
                        words.text = ""
                    }
                }
                TextButton {
                    objectName: "srsDialogBack"
                    text: L.t("back")
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: dialog.close()
                }
            }
        }
    }
}
