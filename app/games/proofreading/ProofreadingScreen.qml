import QtQuick
import Kelvara

// Proofreading: the game frame with its options and its grid.
GameScreen {
    session: ProofreadingSession { objectName: "proofreadingSession" }
    configPage: Component { ProofreadingConfig {} }
    playPage: Component { ProofreadingPlay {} }
}
