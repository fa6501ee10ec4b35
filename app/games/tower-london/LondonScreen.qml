import QtQuick
import Kelvara

// The Tower of London: the game frame with its options, the goal and the
// pegs to rearrange.
GameScreen {
    session: LondonSession { objectName: "londonSession" }
    configPage: Component { LondonConfig {} }
    playPage: Component { LondonPlay {} }
}
