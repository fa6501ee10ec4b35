import QtQuick
import Kelvara

// A full-width start button painted with the game's gradient.
JuicyButton {
    id: root
    implicitHeight: 58
}
