import QtQuick
import Kelvara

// Spatial span's options: the grid size and the start length.
Column {
    id: root
    required property SpatialSpanSession session
    property color accent
    // Chosen buttons take the second colour here.
    readonly property var gradient: session.gradient
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("gridSize")
        model: root.session.gridOptions
        namePrefix: "grid_"
        accent: root.gradient[1]
    }
    OptionCard {
        width: parent.width
        label: L.t("startLength")
        model: root.session.lengthOptions
        namePrefix: "length_"
        accent: root.gradient[1]
    }
}
