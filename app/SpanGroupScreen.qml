import QtQuick
import Kelvara

// The span hub: digit span, Corsi blocks and spatial span; each tag names
// the material and the directions.
HubPage {
    objectName: "spanGroupScreen"
    hubId: "span_group"
    namePrefix: "span"
    heroIcon: "albums"
    pickKey: "spanPickModality"
    footnoteKey: "spanFootnote"
    entries: [
        { name: "digit_span", route: "/games/digit-span", icon: "keypad", nameKey: "digitSpan", descKey: "digitSpanDesc", textKey: "spanTagDigits" },
        { name: "corsi", route: "/games/corsi", icon: "grid", nameKey: "corsi", descKey: "corsiDesc", textKey: "spanTagCorsi" },
        { name: "spatial_span", route: "/games/spatial-span", icon: "swap-horizontal", nameKey: "spatialSpan", descKey: "spatialSpanDesc", textKey: "spanTagSpatial" }
    ]
}
