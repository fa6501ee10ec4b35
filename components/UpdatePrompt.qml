import QtQuick
import QtQuick.Controls
import Kelvara

// The confirmation that a newer release can be installed (OK and Cancel),
// or, where this copy cannot install it, the news of it (OK only).
Popup {
    id: root
    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    padding: 0
    visible: UpdateGate.asking
    // Escape answers Cancel.
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: parent
    width: Math.min(440, (parent ? parent.width : 440) - 32)
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.55) }
    background: Rectangle { radius: 18; color: Theme.surface; border.color: Theme.border }
    onOpened: UpdateGate.dialogShown()
    onClosed: if (UpdateGate.asking) UpdateGate.decline()

    contentItem: Column {
        padding: 22
        spacing: 18
        Text {
            width: root.width - 44
            text: "Kelvara"
            color: Theme.text
            font.pixelSize: 19
            font.weight: Font.Bold
        }
        Text {
            objectName: "updatePromptText"
            width: root.width - 44
            text: UpdateGate.prompt
            color: Theme.text
            font.pixelSize: 15
            wrapMode: Text.Wrap
        }
        Row {
            spacing: 10
            anchors.right: parent.right
            anchors.rightMargin: 22
            TextButton { text: L.t("cancel"); visible: UpdateGate.canInstall; onClicked: UpdateGate.decline() }
            TextButton { text: L.t("ok"); filled: true; onClicked: UpdateGate.accept() }
        }
    }
}
