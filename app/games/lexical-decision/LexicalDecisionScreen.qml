import QtQuick
import Kelvara

// Lexical decision: the game frame with the target language and the number
// of trials, and the judgment of each string.
GameScreen {
    session: LexicalDecisionSession { objectName: "lexicalDecisionSession" }
    configPage: Component { WordQuizOptions { countLabelKey: "trialsLabel" } }
    playPage: Component { LexicalDecisionPlay {} }
}
