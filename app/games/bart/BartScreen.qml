import QtQuick
import Kelvara

// The balloon task: the game frame with its difficulty, the balloon count
// and the balloon to pump.
GameScreen {
    session: BartSession { objectName: "bartSession" }
    configPage: Component { BartConfig {} }
    playPage: Component { BartPlay {} }
}
