import QtQuick
import Kelvara

// Symbol–digit coding: the game frame with the duration; the key, the
// symbol and the keypad.
GameScreen {
    session: SdmtSession { objectName: "sdmtSession" }
    configPage: Component { SdmtConfig {} }
    playPage: Component { SdmtPlay {} }
}
