import QtQuick
import Kelvara

// Operation span: the game frame with its set size and its run.
GameScreen {
    session: OspanSession { objectName: "ospanSession" }
    configPage: Component { ComplexSpanConfig {} }
    playPage: Component { OspanPlay {} }
}
