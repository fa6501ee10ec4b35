import QtQuick
import QtQuick.Controls
import Kelvara

// The help dialog over a dark veil: name, skill chip, scrollable text and
// one button that closes it.
Popup {
    id: root
    property string titleText
    property string skillText
    property string bodyText
    property color accent: Theme.primary
    property string closeLabel: L.t("ok")
    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    padding: 0
    anchors.centerIn: parent
    width: Math.min(520, (parent ? parent.width : 520) - 32)
    // Everything but the scrolling text, which takes the rest.
    readonly property real chrome: titleBox.height + (chip.visible ? chip.height + content.spacing : 0)
                                   + okButton.height + 2 * content.spacing + 40
    height: Math.min(chrome + bodyLabel.implicitHeight, (parent ? parent.height : 600) * 0.82)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.55) }
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 160 } NumberAnimation { property: "scale"; from: 0.94; to: 1; duration: 180; easing.type: Easing.OutBack } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 120 } }
    background: Rectangle { radius: 22; color: Theme.surface; border.color: Theme.border }

    Column {
        id: content
        x: 20
        y: 20
        width: root.width - 40
        height: root.height - 40
        spacing: 14
        Item {
            id: titleBox
            width: parent.width
            height: Math.max(titleLabel.implicitHeight, 36)
            Text {
                id: titleLabel
                objectName: "helpTitle"
                width: parent.width - 48
                text: root.titleText
                color: Theme.text
                font.pixelSize: 21
                font.weight: Font.Bold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                anchors.verticalCenter: parent.verticalCenter
            }
            IconButton {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                diameter: 36
                glyph: "close"
                accessibleName: root.closeLabel
                onClicked: root.close()
            }
        }
        Rectangle {
            id: chip
            visible: root.skillText !== ""
            height: 32
            width: Math.min(parent.width, chipRow.implicitWidth + 24)
            radius: 16
            color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.14)
            Row {
                id: chipRow
                anchors.centerIn: parent
                spacing: 6
                Icon { name: "fitness-outline"; color: root.accent; size: 18; anchors.verticalCenter: parent.verticalCenter }
                Text { text: root.skillText; color: root.accent; font.pixelSize: 14; font.weight: Font.DemiBold; anchors.verticalCenter: parent.verticalCenter }
            }
        }
        Flickable {
            id: scroll
            width: parent.width
            height: Math.max(40, root.height - root.chrome)
            contentHeight: bodyLabel.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Text {
                id: bodyLabel
                objectName: "helpBody"
                width: scroll.width
                text: root.bodyText
                color: Theme.text
                font.pixelSize: 16
                lineHeight: 1.3
                wrapMode: Text.Wrap
            }
            ScrollIndicator.vertical: ScrollIndicator {}
        }
        JuicyButton {
            id: okButton
            objectName: "helpOk"
            width: parent.width
            label: root.closeLabel
            colors: [root.accent, Qt.darker(root.accent, 1.25)]
            onPress: root.close()
        }
    }
}
