import QtQuick
import Kelvara

// Targets: the game frame with its options, the ready step and the shapes.
GameScreen {
    session: TargetsSession { objectName: "targetsSession" }
    configPage: Component { TargetsConfig {} }
    playPage: Component { TargetsPlay {} }
}
