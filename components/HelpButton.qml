import QtQuick
import QtQuick.Controls
import Kelvara

// The floating help button of game routes that have help.
AbstractButton {
    id: root
    readonly property var entry: Catalogue.helpFor(Router.currentPath)
    visible: entry !== null && entry !== undefined
    focusPolicy: Qt.StrongFocus
    // Space presses a focused button; Enter and Return do too.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    implicitWidth: 40
    implicitHeight: 40
    Accessible.name: L.t("a11yHelp")
    onClicked: {
        Sound.hapticTap()
        sheetLoader.active = true;
        (sheetLoader.item as HelpSheet).open()
    }

    background: Rectangle {
        radius: 20
        color: Theme.primary.a > 0 ? Theme.primary : "#a855f7"
        border.color: "#ffffff"
        border.width: root.visualFocus ? 2 : 0
        scale: root.pressed ? 0.9 : (root.hovered ? 1.08 : 1)
        Behavior on scale { SpringAnimation { spring: 5; damping: 0.3 } }
    }
    contentItem: Item {
        Icon { anchors.centerIn: parent; name: "help-circle"; color: "#ffffff"; size: 26 }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    // The sheet is made on the first press.
    Loader {
        id: sheetLoader
        active: false
        source: "HelpSheet.qml"
        onLoaded: {
            const sheet = item as HelpSheet
            sheet.titleText = Qt.binding(() => root.visible ? L.t(root.entry.nameKey) : "")
            sheet.skillText = Qt.binding(() => root.visible ? L.t(root.entry.skillKey) : "")
            sheet.bodyText = Qt.binding(() => !root.visible ? ""
                : L.t(root.entry.introKey) + (root.entry.keysKey ? "\n\n" + L.t(root.entry.keysKey) : ""))
            // The dictionaries' word for closing, when they have one.
            sheet.closeLabel = Qt.binding(() => L.t("close") !== "close" ? L.t("close") : L.t("ok"))
        }
    }
}
