import QtQuick
import Kelvara

// Word sorting: the game frame with the target language, the rounds and
// the topics per round, and the quiz.
GameScreen {
    session: SemanticSortSession { objectName: "semanticSortSession" }
    configPage: Component { SemanticSortConfig {} }
    playPage: Component { WordQuizPlay { hintKey: "sortHint"; topicAnswers: true } }
}
