import QtQuick
import Kelvara

// Triples: the game frame with its option and the board.
GameScreen {
    session: SetSession { objectName: "setSession" }
    configPage: Component { SetConfig {} }
    playPage: Component { SetPlay {} }
}
