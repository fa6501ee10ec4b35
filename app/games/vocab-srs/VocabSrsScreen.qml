import QtQuick
import Kelvara

// The vocabulary trainer: the game frame with the pair, the session's
// options and own words, and the quiz.
GameScreen {
    session: VocabSrsSession { objectName: "vocabSrsSession" }
    configPage: Component { VocabSrsConfig {} }
    playPage: Component { VocabSrsPlay {} }
}
