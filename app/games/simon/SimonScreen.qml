import QtQuick
import Kelvara

// The Simon task: the game frame with its options and its square.
GameScreen {
    session: SimonSession { objectName: "simonSession" }
    configPage: Component { SimonConfig {} }
    playPage: Component { SimonPlay {} }
}
