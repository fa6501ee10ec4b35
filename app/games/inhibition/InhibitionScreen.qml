import QtQuick
import Kelvara

// Inhibition: go/no-go, the stop signal or both in turn, in one frame.
GameScreen {
    session: InhibitionScreenSession { objectName: "inhibitionSession" }
    configPage: Component { InhibitionConfig {} }
    playPage: Component { InhibitionPlay { showBadge: true; padSize: 220; boxSize: 180 } }
}
