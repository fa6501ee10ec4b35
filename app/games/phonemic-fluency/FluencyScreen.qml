import QtQuick
import Kelvara

// Phonemic fluency: the game frame with the duration and the letter; words
// on one letter against the clock.
GameScreen {
    session: FluencySession { objectName: "fluencySession" }
    configPage: Component { FluencyConfig {} }
    playPage: Component { FluencyPlay {} }
}
