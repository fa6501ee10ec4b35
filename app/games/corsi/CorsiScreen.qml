import QtQuick
import Kelvara

// Corsi blocks: the game frame with its options and its recall.
GameScreen {
    session: CorsiSession { objectName: "corsiSession" }
    configPage: Component { CorsiConfig {} }
    playPage: Component { CorsiPlay {} }
}
