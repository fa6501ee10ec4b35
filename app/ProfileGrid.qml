pragma ComponentBehavior: Bound
import QtQuick
import Kelvara

// The profiles a user switches between, as cards about a third of the row
// wide: a press on another one switches to it.
Column {
    id: root
    objectName: "profileSwitcher"
    signal picked()
    readonly property var active: Profiles.active
    readonly property string activeId: active.id
    spacing: 14
    Text {
        width: parent.width
        text: L.t("switcherHint")
        color: Theme.textSecondary
        font.pixelSize: 14
        wrapMode: Text.Wrap
    }
    Grid {
        id: grid
        width: parent.width
        columns: Math.max(1, Math.min(3, Math.floor((width + 10) / 110)))
        columnSpacing: 10
        rowSpacing: 10
        readonly property real cardWidth: (width - (columns - 1) * columnSpacing) / columns
        Repeater {
            model: Profiles.switchable
            delegate: ProfileCard {
                required property var modelData
                width: grid.cardWidth
                profile: modelData
                active: modelData.id === root.activeId
                onClicked: {
                    if (!active)
                        Profiles.switchProfile(modelData.id)
                    root.picked()
                }
            }
        }
    }
}
