import QtQuick
import Kelvara

// The continuous performance test: the game frame with its duration and
// its letter box.
GameScreen {
    session: CptSession { objectName: "cptSession" }
    configPage: Component { CptConfig {} }
    playPage: Component { CptPlay {} }
}
