import QtQuick
import Kelvara

// Picture pairs: the game frame with its options and its cards.
GameScreen {
    session: PairsSession { objectName: "pairsSession" }
    configPage: Component { PairsConfig {} }
    playPage: Component { PairsPlay {} }
}
