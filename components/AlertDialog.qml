import QtQuick
import QtQuick.Controls
import Kelvara

// A message over a dark veil with one button, or a question with a
// confirming and a cancelling button.
Popup {
    id: root
    property string title
    property string text
    // Empty: a message with OK only.
    property string confirmLabel: ""
    signal confirmed()
    signal cancelled()
    function show(titleText, bodyText, confirm) {
        title = titleText
        text = bodyText
        confirmLabel = confirm || ""
        open()
    }
    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    padding: 22
    anchors.centerIn: parent
    width: Math.min(460, (parent ? parent.width : 460) - 32)
    closePolicy: Popup.CloseOnEscape
    onClosed: if (!accepting) cancelled()
    property bool accepting: false
    onAboutToShow: accepting = false
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.55) }
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 } NumberAnimation { property: "scale"; from: 0.94; to: 1; duration: 170; easing.type: Easing.OutBack } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 110 } }
    background: Rectangle { radius: 20; color: Theme.surface; border.color: Theme.border }

    Column {
        objectName: "alertDialog"
        width: root.availableWidth
        spacing: 14
        Text {
            objectName: "alertTitle"
            width: parent.width
            text: root.title
            color: Theme.text
            font.pixelSize: 19
            font.weight: Font.Bold
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "alertText"
            width: parent.width
            text: root.text
            color: Theme.textSecondary
            font.pixelSize: 15
            lineHeight: 1.25
            wrapMode: Text.Wrap
        }
        Row {
            anchors.right: parent.right
            spacing: 10
            TextButton {
                objectName: "alertCancel"
                visible: root.confirmLabel !== ""
                text: L.t("cancel")
                Accessible.name: text
                onClicked: root.close()
            }
            TextButton {
                objectName: "alertConfirm"
                filled: true
                focus: true
                text: root.confirmLabel !== "" ? root.confirmLabel : L.t("ok")
                Accessible.name: text
                onClicked: {
                    root.accepting = true
                    root.close()
                    if (root.confirmLabel !== "")
                        root.confirmed()
                }
            }
        }
    }
}
