pragma ComponentBehavior: Bound
import QtQuick
import Kelvara

// The profile switcher of home: every profile but the owner's, a press on
// another one switches to it.
BottomSheet {
    id: sheet
    title: "👤 " + L.t("a11ySwitchProfile")
    maxHeightShare: 0.88
    readonly property var active: Profiles.active
    readonly property string activeId: active.id

    Column {
        objectName: "profileSwitcher"
        width: parent.width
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
                    active: modelData.id === sheet.activeId
                    onClicked: {
                        if (!active)
                            Profiles.switchProfile(modelData.id)
                        sheet.close()
                    }
                }
            }
        }
    }
}
