import QtQuick
import Kelvara

// Word pairs: the game frame with the mode, the target language and the
// number of pairs; the study list and the reconstruction.
GameScreen {
    session: WordPairsSession { objectName: "wordPairsSession" }
    configPage: Component { WordPairsConfig {} }
    playPage: Component { WordPairsPlay {} }
}
