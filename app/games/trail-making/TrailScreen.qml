import QtQuick
import Kelvara

// Trail making: the game frame with the version and the number of nodes;
// circles to connect in order.
GameScreen {
    session: TrailSession { objectName: "trailSession" }
    configPage: Component { TrailConfig {} }
    playPage: Component { TrailPlay {} }
}
