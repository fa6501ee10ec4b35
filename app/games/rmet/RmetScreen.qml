import QtQuick
import Kelvara

// The eyes test: the game frame with its option and the pictures.
GameScreen {
    session: RmetSession { objectName: "rmetSession" }
    configPage: Component { RmetConfig {} }
    playPage: Component { RmetPlay {} }
}
