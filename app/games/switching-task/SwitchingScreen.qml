import QtQuick
import Kelvara

// Task switching: the game frame with its options, its badge and stimulus.
GameScreen {
    session: SwitchingSession { objectName: "switchingSession" }
    configPage: Component { SwitchingConfig {} }
    playPage: Component { SwitchingPlay {} }
}
