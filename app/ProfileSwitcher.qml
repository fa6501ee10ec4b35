import QtQuick
import Kelvara

// The profile switcher of home: every profile but the owner's, a press on
// another one switches to it. Its cards are made when it opens: home opens
// without them.
BottomSheet {
    id: sheet
    title: "👤 " + L.t("a11ySwitchProfile")
    maxHeightShare: 0.88

    Loader {
        id: grid
        width: parent.width
        active: sheet.visible
        source: "ProfileGrid.qml"
    }
    Connections {
        target: grid.item
        ignoreUnknownSignals: true
        function onPicked() { sheet.close() }
    }
}
