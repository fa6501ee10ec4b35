import QtQuick
import Kelvara

// The Schulte table screen: the game frame with its options and its grid.
GameScreen {
    id: screen
    session: SchulteSession { id: schulte; objectName: "schulteSession" }
    configPage: Component {
        SchulteConfig { game: schulte; accent: screen.accent }
    }
    playPage: Component {
        SchultePlay { game: schulte; accent: screen.accent }
    }
}
