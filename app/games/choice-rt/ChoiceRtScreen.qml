import QtQuick
import Kelvara

// Choice reaction time: the game frame with its options and its arrow.
GameScreen {
    session: ChoiceRtSession { objectName: "choiceRtSession" }
    configPage: Component { ChoiceRtConfig {} }
    playPage: Component { ChoiceRtPlay {} }
}
