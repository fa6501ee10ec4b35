import QtQuick
import Kelvara

// The Iowa gambling task: the game frame with its trial count and the four
// decks.
GameScreen {
    session: IowaSession { objectName: "iowaSession" }
    configPage: Component { IowaConfig {} }
    playPage: Component { IowaPlay {} }
}
