import QtQuick
import Kelvara

// The emotional Stroop game: the game frame with its trial count and its
// words.
GameScreen {
    session: StroopEmotionalSession { objectName: "stroopEmotionalSession" }
    configPage: Component { StroopEmotionalConfig {} }
    playPage: Component { StroopEmotionalPlay {} }
}
