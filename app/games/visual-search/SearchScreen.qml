import QtQuick
import Kelvara

// Visual search: the game frame with its options and its board.
GameScreen {
    session: SearchSession { objectName: "searchSession" }
    configPage: Component { SearchConfig {} }
    playPage: Component { SearchPlay {} }
}
