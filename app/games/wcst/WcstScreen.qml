import QtQuick
import Kelvara

// Card sorting: the game frame with the trial count, the reference cards
// and the card to sort.
GameScreen {
    session: WcstSession { objectName: "wcstSession" }
    configPage: Component { WcstConfig {} }
    playPage: Component { WcstPlay {} }
}
