import QtQuick
import Kelvara

// The colour-word Stroop game: the game frame with its answer mode and its
// words.
GameScreen {
    session: StroopSession { objectName: "stroopSession" }
    configPage: Component { StroopConfig {} }
    playPage: Component { StroopPlay {} }
}
