import QtQuick
import Kelvara

// Number patterns: the game frame with its options and the sequence.
GameScreen {
    session: PatternSession { objectName: "patternSession" }
    configPage: Component { PatternConfig {} }
    playPage: Component { PatternPlay {} }
}
