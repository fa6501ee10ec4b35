pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvara

// The shop: accent colours and sound packs bought once with the active
// profile's tokens and switched on and off for free.
FocusScope {
    id: screen
    objectName: "shopScreen"
    focus: true
    Keys.onEscapePressed: Router.goBackOrHome()

    ShopSession {
        id: shop
        onAccentChanged: Theme.refreshCosmeticAccent()
    }
    StackView.onActivated: shop.visit()
    Component.onCompleted: shop.visit()

    Rectangle { anchors.fill: parent; color: Theme.background }

    Item {
        id: header
        width: parent.width
        height: 68
        IconButton {
            objectName: "shopBack"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            glyph: "arrow-back"
            accessibleName: L.t("a11yBack")
            focus: true
            onClicked: Router.goBackOrHome()
        }
        Text {
            anchors.centerIn: parent
            text: L.t("shopTitle")
            color: Theme.text
            font.pixelSize: 20
            font.weight: Font.Bold
        }
        Rectangle {
            objectName: "shopBalance"
            anchors.right: parent.right
            anchors.rightMargin: 70
            anchors.verticalCenter: parent.verticalCenter
            height: 36
            width: balance.implicitWidth + 28
            radius: 18
            color: Theme.surface
            border.color: "#f59e0b"
            border.width: 1.5
            Text {
                id: balance
                objectName: "shopBalanceText"
                anchors.centerIn: parent
                text: "⭐ " + shop.tokens
                color: Theme.text
                font.pixelSize: 16
                font.weight: Font.Bold
            }
        }
    }

    component ItemRow: Rectangle {
        id: row
        required property var modelData
        readonly property color tone: modelData.type === "accent" ? modelData.value : Theme.primary
        objectName: "shopItem_" + modelData.id
        width: parent ? parent.width : 0
        height: Math.max(76, rowText.implicitHeight + 24)
        radius: 16
        color: Theme.surface
        border.width: modelData.equipped ? 2 : (Theme.isDark ? 1 : 0)
        border.color: modelData.equipped ? tone : Theme.border
        Rectangle {
            id: swatch
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 38
            height: 38
            radius: 10
            color: row.modelData.type === "accent" ? row.modelData.value : Theme.background
            Icon {
                anchors.centerIn: parent
                visible: row.modelData.type !== "accent"
                name: "musical-notes"
                color: Theme.primary
                size: 22
            }
        }
        Column {
            id: rowText
            anchors.left: swatch.right
            anchors.leftMargin: 14
            anchors.right: button.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                width: parent.width
                text: L.t(row.modelData.nameKey)
                color: Theme.text
                font.pixelSize: 16
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
            Text {
                width: parent.width
                text: L.t(row.modelData.descKey)
                color: Theme.textSecondary
                font.pixelSize: 13
                wrapMode: Text.Wrap
            }
            Text {
                text: row.modelData.owned ? L.t("shopOwned") : row.modelData.cost + " ⭐"
                color: row.modelData.owned ? Theme.success : Theme.text
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
        }
        AbstractButton {
            id: button
            objectName: "shopButton_" + row.modelData.id
            readonly property bool buying: !row.modelData.owned
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            height: 38
            width: Math.max(96, contentItem.implicitWidth + 28)
            enabled: !buying || row.modelData.affordable
            opacity: enabled ? 1 : 0.6
            focusPolicy: Qt.StrongFocus
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            text: buying ? (row.modelData.affordable ? L.t("shopBuy") : L.t("shopNeedMore"))
                  : row.modelData.equipped ? L.t("shopEquipped") : L.t("shopEquip")
            Accessible.name: text
            onClicked: {
                if (buying)
                    shop.buy(row.modelData.id)
                else
                    shop.toggle(row.modelData.id)
            }
            background: Rectangle {
                radius: 12
                color: button.buying ? (row.modelData.affordable ? Theme.primary : Theme.card)
                     : row.modelData.equipped ? row.tone : "transparent"
                border.width: button.buying ? 0 : 2
                border.color: row.tone
                scale: button.pressed ? 0.95 : 1
            }
            contentItem: Text {
                text: button.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: button.buying ? (row.modelData.affordable ? "#ffffff" : Theme.textSecondary)
                     : row.modelData.equipped ? "#ffffff" : Theme.text
                font.pixelSize: 14
                font.weight: Font.Bold
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }

    Flickable {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}
        Column {
            id: column
            x: Math.max(16, (parent.width - width) / 2)
            width: Math.min(screen.width - 32, 720)
            spacing: 10
            Text {
                width: parent.width
                text: L.t("shopAccentsNote")
                color: Theme.textSecondary
                font.pixelSize: 14
                wrapMode: Text.Wrap
            }
            Repeater {
                model: shop.accents
                delegate: ItemRow {}
            }
            Item { width: 1; height: 10 }
            Text {
                width: parent.width
                text: L.t("shopSoundsNote")
                color: Theme.textSecondary
                font.pixelSize: 14
                wrapMode: Text.Wrap
            }
            Repeater {
                model: shop.sounds
                delegate: ItemRow {}
            }
            Item { width: 1; height: 6 }
            Text {
                width: parent.width
                text: L.t("shopFooter")
                color: Theme.textSecondary
                font.pixelSize: 13
                font.italic: true
                wrapMode: Text.Wrap
            }
        }
    }
}
