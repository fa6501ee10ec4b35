import QtQuick
import Kelvara

// Digit span: the game frame with its options and its recall.
GameScreen {
    session: DigitSpanSession { objectName: "digitSpanSession" }
    configPage: Component { DigitSpanConfig {} }
    playPage: Component { DigitSpanPlay {} }
}
