import QtQuick
import Kelvara

// The header of a game screen: back button, title, and on the right an
// empty space or a game's own button.
Item {
    id: root
    property string title
    property string rightIcon: ""
    property string rightName: ""
    signal back()
    signal rightClicked()
    height: 64
    // Room for the floating help button when the route has help.
    readonly property real overlayRoom: Catalogue.helpFor(Router.currentPath) ? 54 : 0

    IconButton {
        id: backButton
        objectName: "headerBack"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        glyph: "arrow-back"
        accessibleName: L.t("a11yBack")
        onClicked: root.back()
    }
    Text {
        objectName: "headerTitle"
        anchors.centerIn: parent
        width: parent.width - 2 * (backButton.width + 24 + root.overlayRoom)
        horizontalAlignment: Text.AlignHCenter
        text: root.title
        color: Theme.text
        font.pixelSize: 20
        font.weight: Font.Bold
        elide: Text.ElideRight
    }
    IconButton {
        objectName: "headerRight"
        visible: root.rightIcon !== ""
        anchors.right: parent.right
        anchors.rightMargin: 16 + root.overlayRoom
        anchors.verticalCenter: parent.verticalCenter
        glyph: root.rightIcon === "" ? "refresh" : root.rightIcon
        accessibleName: root.rightName
        onClicked: root.rightClicked()
    }
}
