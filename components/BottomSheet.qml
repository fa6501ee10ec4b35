import QtQuick
import QtQuick.Controls
import Kelvara

// A sheet that slides up from the bottom over a black veil: surface colour,
// rounded top corners, a title row with a close button, and content that
// scrolls when it is taller than the sheet may be.
Popup {
    id: root
    property string title
    // The largest share of the window the sheet may take.
    property real maxHeightShare: 0.88
    default property alias content: body.data
    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    padding: 0
    readonly property real windowHeight: parent ? parent.height : 800
    width: Math.min(parent ? parent.width : 720, 760)
    x: ((parent ? parent.width : width) - width) / 2
    height: Math.min(header.height + body.childrenRect.height + 48, windowHeight * maxHeightShare)
    y: windowHeight - height
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.65) }
    enter: Transition { NumberAnimation { property: "y"; from: root.windowHeight; to: root.windowHeight - root.height; duration: 260; easing.type: Easing.OutCubic } }
    // The slide-in leaves y at the height the sheet had when it began; the
    // sheet then follows its content again.
    onOpened: y = Qt.binding(() => root.windowHeight - root.height)
    exit: Transition { NumberAnimation { property: "y"; from: root.y; to: root.windowHeight; duration: 200; easing.type: Easing.InCubic } }
    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: -24
            radius: 24
            color: Theme.surface
            border.color: Theme.border
        }
    }

    Item {
        id: header
        x: 20
        y: 16
        width: root.width - 40
        height: 44
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -8
            width: 40
            height: 4
            radius: 2
            color: Theme.border
        }
        Text {
            anchors.left: parent.left
            anchors.right: closeButton.left
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            color: Theme.text
            font.pixelSize: 20
            font.weight: Font.Bold
            elide: Text.ElideRight
        }
        IconButton {
            id: closeButton
            objectName: "sheetClose"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            diameter: 36
            glyph: "close"
            accessibleName: L.t("a11yClose")
            onClicked: root.close()
        }
    }
    Flickable {
        id: scroll
        x: 20
        y: header.y + header.height + 8
        width: root.width - 40
        height: root.height - y - 16
        contentHeight: body.childrenRect.height + 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}
        Item {
            id: body
            width: scroll.width
        }
    }
}
