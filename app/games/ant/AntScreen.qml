import QtQuick
import Kelvara

// The attention network test: the game frame with its trial count, its
// box and buttons.
GameScreen {
    session: AntSession { objectName: "antSession" }
    configPage: Component { AntConfig {} }
    playPage: Component { AntPlay {} }
}
