import QtQuick
import Kelvara

// Spatial cueing: the game frame with its options, its box and buttons.
GameScreen {
    session: PosnerSession { objectName: "posnerSession" }
    configPage: Component { PosnerConfig {} }
    playPage: Component { PosnerPlay {} }
}
