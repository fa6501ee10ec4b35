import QtQuick
import Kelvara

// Mnemonics: the game frame with the mode and the count; the list to
// study and its reconstruction.
GameScreen {
    session: MnemonicsSession { objectName: "mnemonicsSession" }
    configPage: Component { MnemonicsConfig {} }
    playPage: Component { MnemonicsPlay {} }
}
