import QtQuick
import Kelvara

// Counter: the game frame with the grid size; ten sums to find.
GameScreen {
    session: CounterSession { objectName: "counterSession" }
    configPage: Component { CounterConfig {} }
    playPage: Component { CounterPlay {} }
}
