import QtQuick
import Kelvara

// The floating help button of game routes that have help.
Item {
    id: root
    readonly property var entry: Kit.helpFor(Router.currentPath)
    readonly property var labels: ({ ru: "Справка", en: "Help", es: "Ayuda", pt: "Ajuda", hi: "मदद", zh: "帮助", de: "Hilfe" })
    visible: entry !== null && entry !== undefined
    width: 40
    height: 40
    Accessible.role: Accessible.Button
    Accessible.name: L.pick(labels)

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: Theme.primary.a > 0 ? Theme.primary : "#a855f7"
        scale: area.pressed ? 0.9 : (area.containsMouse ? 1.08 : 1)
        Behavior on scale { SpringAnimation { spring: 5; damping: 0.3 } }
        Icon { anchors.centerIn: parent; name: "help-circle"; color: "#ffffff"; size: 26 }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: { Kit.hapticTap(); sheet.open() }
    }
    HelpSheet {
        id: sheet
        titleText: root.visible ? L.t(root.entry.nameKey) : ""
        skillText: root.visible ? L.t(root.entry.skillKey) : ""
        bodyText: root.visible ? L.t(root.entry.introKey) : ""
        closeLabel: L.t("close") !== "close" ? L.t("close") : "OK"
    }
}
