import QtQuick
import Kelvara

// Gap filling: the game frame with the target language and the rounds,
// and the quiz.
GameScreen {
    session: ClozeSession { objectName: "clozeSession" }
    configPage: Component { WordQuizOptions {} }
    playPage: Component { WordQuizPlay { hintKey: "clozeHint" } }
}
