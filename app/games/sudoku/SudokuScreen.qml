import QtQuick
import Kelvara

// Sudoku: the game frame with its options and the board. A solved level of
// the ladder ends on its own card: the level done, its time and errors,
// the next level at once or back to the options.
GameScreen {
    id: screen
    readonly property bool levelDone: sudoku.clearedLevel > 0
    session: SudokuSession { id: sudoku; objectName: "sudokuSession" }
    configPage: Component { SudokuConfig {} }
    playPage: Component { SudokuPlay {} }
    // The name without the size it carries, then the board's during play.
    playTitle: L.t("sudoku").replace(/\s*\d+\s*×\s*\d+\s*$/, "")
               + (sudoku.phase === GameSession.Playing && sudoku.size > 0 ? " " + sudoku.size + "×" + sudoku.size : "")
    resultEmoji: levelDone ? "🎉" : ""
    resultTitleText: levelDone ? L.tf("sudokuLevelDone", { level: sudoku.clearedLevel }) : ""
    resultSubtitleText: levelDone ? L.tf("sudokuLevelDoneLine", { time: sudoku.resultSeconds.toFixed(1),
                                                                  errors: sudoku.resultMistakes }) : ""
    resultAgainLabel: levelDone ? L.tf("sudokuNextLevel", { level: sudoku.level }) : ""
    resultAgainGlyph: levelDone ? "" : "refresh"
    resultHomeLabel: levelDone ? L.t("sudokuMenu") : ""
    resultHomeGlyph: levelDone ? "apps" : "home"
    ownResultButtons: levelDone
    onResultAgain: sudoku.start()
    onResultHome: sudoku.playAgain()
}
