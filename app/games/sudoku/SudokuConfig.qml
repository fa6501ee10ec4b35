pragma ComponentBehavior: Bound
import QtQuick
import Kelvara

// Sudoku's options: the ladder (its next level's board) or free play (size
// and difficulty), then plain or drawn digits and the drawn digits' style.
Column {
    id: root
    required property SudokuSession session
    property color accent
    readonly property var board: session.levelBoard
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("mode")
        model: root.session.modeOptions
        namePrefix: "mode_"
        accent: root.accent
    }
    Card {
        objectName: "sudokuLevelCard"
        visible: root.session.levelMode
        width: parent.width
        Column {
            width: parent.width
            spacing: 4
            Text {
                text: L.tf("sudokuLevelTitle", { level: root.session.level })
                color: Theme.text
                font.pixelSize: 20
                font.weight: Font.Bold
            }
            Text {
                width: parent.width
                text: L.tf("sudokuLevelLine", { size: root.board.size + "×" + root.board.size,
                                                blanks: root.board.blanks, hints: root.board.hints })
                      + (root.board.diagonal ? L.t("sudokuDiagonalTag") : "")
                color: Theme.textSecondary
                font.pixelSize: 15
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                topPadding: 4
                text: L.t("sudokuLevelNote")
                color: Theme.textSecondary
                font.pixelSize: 13
                font.italic: true
                wrapMode: Text.Wrap
            }
        }
    }
    OptionCard {
        visible: !root.session.levelMode
        width: parent.width
        label: L.t("sudokuBoardSize")
        model: root.session.sizeOptions
        namePrefix: "size_"
        accent: root.accent
    }
    OptionCard {
        visible: !root.session.levelMode
        width: parent.width
        label: L.t("difficultyLabel")
        model: root.session.difficultyOptions
        namePrefix: "diff_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("sudokuDigits")
        model: root.session.digitModeOptions
        namePrefix: "digits_"
        accent: root.accent
    }
    Card {
        visible: root.session.drawn
        width: parent.width
        Column {
            width: parent.width
            spacing: 12
            Text {
                text: L.t("sudokuDigitStyle")
                color: Theme.textSecondary
                font.pixelSize: 14
                font.weight: Font.DemiBold
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 0.6
            }
            Flow {
                width: parent.width
                spacing: 10
                Repeater {
                    model: root.session.styleOptions
                    delegate: JuicyPressable {
                        id: styleButton
                        required property var model
                        objectName: "style_" + model.optionId
                        width: 64
                        height: 64
                        Accessible.name: L.t("sudokuStyle_" + model.optionId)
                        onClicked: root.session.styleOptions.choose(model.optionId)
                        Rectangle {
                            anchors.fill: parent
                            radius: 14
                            color: styleButton.model.selected ? root.accent : Theme.card
                            border.color: styleButton.model.selected ? root.accent : Theme.border
                            border.width: 1
                        }
                        Image {
                            anchors.centerIn: parent
                            width: 44
                            height: 44
                            sourceSize.width: 88
                            sourceSize.height: 88
                            source: styleButton.model.glyph
                        }
                    }
                }
            }
        }
    }
}
