import QtQuick
import Kelvara

// The flanker task: the game frame with its options and its arrow row.
GameScreen {
    session: FlankerSession { objectName: "flankerSession" }
    configPage: Component { FlankerConfig {} }
    playPage: Component { FlankerPlay {} }
}
