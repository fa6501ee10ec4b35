import QtQuick
import Kelvara

// Spatial span: the game frame with its options and its recall.
GameScreen {
    session: SpatialSpanSession { objectName: "spatialSpanSession" }
    configPage: Component { SpatialSpanConfig {} }
    playPage: Component { SpatialSpanPlay {} }
}
