import QtQuick
import Kelvara

// Reading span: the game frame with its set size and its run.
GameScreen {
    session: ReadingSpanSession { objectName: "readingSpanSession" }
    configPage: Component { ComplexSpanConfig { useSecondColour: true } }
    playPage: Component { ReadingSpanPlay {} }
}
