import QtQuick
import Kelvara

// Math sprint: the game frame with the difficulty (opened by the level
// ladder) and the duration; typed answers against the clock.
GameScreen {
    session: MathSprintSession { objectName: "mathSprintSession" }
    configPage: Component { MathSprintConfig {} }
    playPage: Component { MathSprintPlay {} }
}
