import QtQuick
import Kelvara

// The stop signal: the game frame with its options, its box and GO button.
GameScreen {
    session: StopSignalSession { objectName: "stopSignalSession" }
    configPage: Component { StopSignalConfig {} }
    playPage: Component { InhibitionPlay {} }
}
