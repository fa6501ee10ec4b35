import QtQuick
import Kelvara

// N-back: the game frame with its options and its grid.
GameScreen {
    session: NBackSession { objectName: "nBackSession" }
    configPage: Component { NBackConfig {} }
    playPage: Component { NBackPlay {} }
}
