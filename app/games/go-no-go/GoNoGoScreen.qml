import QtQuick
import Kelvara

// Go/no-go: the game frame with its trial count and its pad.
GameScreen {
    session: GoNoGoSession { objectName: "goNoGoSession" }
    configPage: Component { GoNoGoConfig {} }
    playPage: Component { InhibitionPlay {} }
}
