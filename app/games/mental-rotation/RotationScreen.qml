import QtQuick
import Kelvara

// Mental rotation: the game frame with its options and the figures.
GameScreen {
    session: RotationSession { objectName: "rotationSession" }
    configPage: Component { RotationConfig {} }
    playPage: Component { RotationPlay {} }
}
