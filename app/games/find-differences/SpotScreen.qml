import QtQuick
import Kelvara

// Spot the difference: the game frame with its options and the two scenes.
GameScreen {
    session: SpotSession { objectName: "spotSession" }
    configPage: Component { SpotConfig {} }
    playPage: Component { SpotPlay {} }
}
