import QtQuick
import Kelvara

// Memory matrix: the game frame with its options and its grid.
GameScreen {
    session: MatrixSession { objectName: "matrixSession" }
    configPage: Component { MatrixConfig {} }
    playPage: Component { MatrixPlay {} }
}
