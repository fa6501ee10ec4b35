import QtQuick
import Kelvara

// The Schulte table screen: the game frame with its options and its grid.
GameScreen {
    session: SchulteSession { objectName: "schulteSession" }
    configPage: Component { SchulteConfig {} }
    playPage: Component { SchultePlay {} }
}
