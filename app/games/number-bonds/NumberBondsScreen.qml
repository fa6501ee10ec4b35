import QtQuick
import Kelvara

// Number bonds: the game frame with the difficulty and the rounds; chips
// to add up to the target.
GameScreen {
    session: NumberBondsSession { objectName: "numberBondsSession" }
    configPage: Component { NumberBondsConfig {} }
    playPage: Component { NumberBondsPlay {} }
}
