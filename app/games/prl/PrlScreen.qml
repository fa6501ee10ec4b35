import QtQuick
import Kelvara

// Reversal learning: the game frame with its difficulty and the two
// options to choose between.
GameScreen {
    session: PrlSession { objectName: "prlSession" }
    configPage: Component { PrlConfig {} }
    playPage: Component { PrlPlay {} }
}
