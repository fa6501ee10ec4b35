pragma ComponentBehavior: Bound
import QtQuick
import Kelvara

// All about one profile: who it is for, what it trains, its programmes and
// games, and the switch to it.
BottomSheet {
    id: sheet
    property var profile: ({ id: "", emoji: "", nameKey: "", minutes: "", color: "#888888", allGames: false })
    readonly property var active: Profiles.active
    readonly property string activeId: active.id
    readonly property bool isActive: profile.id === activeId
    // The profile's colour, unless it would not stand out on the sheet.
    readonly property color tint: Theme.readableAccent([profile.color, Theme.primary])
    readonly property var games: profile.id !== "" ? Profiles.gamesOf(profile.id) : []
    readonly property var categoryEmoji: ({ memory: "🧠", attention: "🎯", logic: "🧩", action: "⚡" })
    function show(p) {
        profile = p
        open()
    }
    title: ""
    maxHeightShare: 0.9

    Column {
        objectName: "profileSheet"
        width: parent.width
        spacing: 12
        Text { text: sheet.profile.emoji; font.pixelSize: 56 }
        Text {
            objectName: "profileSheetName"
            width: parent.width
            text: sheet.profile.nameKey !== "" ? L.t(sheet.profile.nameKey) : ""
            color: Theme.text
            font.pixelSize: 24
            font.weight: Font.Black
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            text: "👥 " + L.t("profileAudience_" + sheet.profile.id)
            color: sheet.tint
            font.pixelSize: 15
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            text: L.t("profileLong_" + sheet.profile.id)
            color: Theme.text
            opacity: 0.9
            font.pixelSize: 15
            lineHeight: 1.3
            wrapMode: Text.Wrap
        }
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: [
                    { shown: sheet.profile.minutes !== "", text: "⏱ " + sheet.profile.minutes + " " + L.t("unitMin") },
                    { shown: sheet.profile.warmupEnabled === true, text: "☀️ " + L.t("badge_morning_warmup") },
                    { shown: sheet.profile.financialEnabled === true, text: "💰 " + L.t("chipFinancialDay") },
                    { shown: sheet.profile.assessmentEnabled === true, text: "📊 " + L.t("chipAssessment") }
                ]
                delegate: Rectangle {
                    required property var modelData
                    visible: modelData.shown
                    height: 32
                    width: chipText.implicitWidth + 24
                    radius: 16
                    color: Qt.rgba(sheet.tint.r, sheet.tint.g, sheet.tint.b, 0.15)
                    Text { id: chipText; anchors.centerIn: parent; text: parent.modelData.text; color: Theme.text; font.pixelSize: 13; font.weight: Font.DemiBold }
                }
            }
        }
        Text {
            width: parent.width
            text: "🎮 " + (sheet.profile.allGames ? L.tf("label_all_48_games", Catalogue.counts)
                                                  : L.tf("profileGameCount", { count: sheet.games.length }))
            color: Theme.text
            font.pixelSize: 16
            font.weight: Font.Bold
        }
        Text {
            visible: sheet.profile.allGames === true
            width: parent.width
            text: L.tf("desc_full_library", Catalogue.counts)
            color: Theme.textSecondary
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
        Column {
            visible: !sheet.profile.allGames
            width: parent.width
            spacing: 4
            Repeater {
                model: sheet.games
                delegate: Text {
                    required property var modelData
                    width: parent.width
                    text: (sheet.categoryEmoji[modelData.category] || "•") + "  " + L.t(modelData.nameKey)
                    color: Theme.text
                    font.pixelSize: 14
                    elide: Text.ElideRight
                }
            }
        }
        Item { width: 1; height: 4 }
        JuicyButton {
            objectName: "profileSheetSwitch"
            visible: !sheet.isActive
            width: parent.width
            label: "✓ " + L.t("btn_switch_to_profile")
            colors: [sheet.tint, Qt.darker(sheet.tint, 1.25)]
            onPress: {
                Profiles.switchProfile(sheet.profile.id)
                sheet.close()
            }
        }
        Text {
            visible: sheet.isActive
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "✓ " + L.t("label_current_profile")
            color: Theme.success
            font.pixelSize: 16
            font.weight: Font.Bold
        }
    }
}
