import QtQuick
import Kelvara

// The Tower of Hanoi: the game frame with its disc count and its pegs.
GameScreen {
    session: HanoiSession { objectName: "hanoiSession" }
    configPage: Component { HanoiConfig {} }
    playPage: Component { HanoiPlay {} }
}
