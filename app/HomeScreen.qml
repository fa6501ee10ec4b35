pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvara

// Home: the active profile with its switcher, tokens, level and streak,
// the daily check-in, the eye-gym shortcut and the profile's games by
// category.
FocusScope {
    id: home
    objectName: "homeScreen"
    readonly property var profile: Profiles.active
    readonly property bool redirecting: session.needsOnboarding()
    focus: true

    HomeSession {
        id: session
        onStreakAwarded: (streak, awarded) => streakToast.show(streak, awarded)
        onLevelUp: (level, titleKey) => levelUp.show(level, titleKey)
    }

    // Each time home comes into view: the check-in and the balance, after
    // the first frame is on screen; the melody plays while home is shown.
    StackView.onActivated: {
        if (home.redirecting)
            return
        visitTimer.restart()
        session.setInView(true)
    }
    Timer { id: visitTimer; interval: 0; onTriggered: session.visit() }
    Timer { id: redirectTimer; interval: 0; onTriggered: Router.replace("/onboarding") }
    StackView.onDeactivated: session.setInView(false)
    Component.onCompleted: {
        if (home.redirecting)
            redirectTimer.start()
    }
    Component.onDestruction: session.setInView(false)

    Rectangle { anchors.fill: parent; color: Theme.background }
    Rectangle {
        width: parent.width
        height: 260
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0x26 / 255) }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    // The header rows: word mark, tokens, profile chip, round buttons and
    // the eye-gym card.
    Item {
        id: headerBox
        objectName: "homeHeader"
        // Part of the list's content, in its top margin: it scrolls (by
        // wheel, drag or keyboard) with the sections.
        parent: list.contentItem
        width: list.width
        y: -height
        visible: !home.redirecting
        // The list opens at its very top, header included, until the user
        // scrolls it.
        onHeightChanged: if (!list.moved) list.contentY = -height
        height: column.implicitHeight + 38
        Column {
            id: column
            width: list.columnWidth
            x: (list.width - width) / 2
            y: 20
            spacing: 18

            // First row: the word mark and the token pill.
            Item {
                width: parent.width
                height: 52
                Image {
                    objectName: "homeLogo"
                    asynchronous: true
                    source: home.profile.logo
                    width: 190
                    height: 44
                    sourceSize.height: 88
                    fillMode: Image.PreserveAspectFit
                    horizontalAlignment: Image.AlignLeft
                    smooth: true
                }
                TokenPill {
                    anchors.right: parent.right
                    tokens: session.tokens
                    level: session.level
                    streak: session.streak
                    percent: session.levelPercent
                    onClicked: Router.push("/shop")
                }
            }

            // Second row: the profile chip and the round buttons.
            Item {
                width: parent.width
                height: Math.max(chipColumn.implicitHeight, 44)
                Column {
                    id: chipColumn
                    spacing: 6
                    width: parent.width - buttons.width - 12
                    AbstractButton {
                        id: chip
                        objectName: "profileChip"
                        height: 38
                        width: Math.min(parent.width, chipRow.implicitWidth + 22)
                        focusPolicy: Qt.StrongFocus
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        Accessible.name: L.t("a11ySwitchProfile") + ": " + L.t(home.profile.nameKey)
                        onClicked: { Sound.hapticTap(); switcher.open() }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                        background: Rectangle {
                            radius: 19
                            color: Theme.surface
                            border.color: chip.visualFocus ? Theme.text : Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.55)
                            border.width: chip.visualFocus ? 2.5 : 1.5
                            scale: chip.pressed ? 0.96 : (chip.hovered ? 1.02 : 1)
                            Behavior on scale { SpringAnimation { spring: 5; damping: 0.35 } }
                        }
                        Item {
                            anchors.fill: parent
                            Row {
                                id: chipRow
                                anchors.verticalCenter: parent.verticalCenter
                                x: 8
                                spacing: 8
                                Item {
                                    width: 26
                                    height: 26
                                    anchors.verticalCenter: parent.verticalCenter
                                    Image {
                                        anchors.fill: parent
                                        visible: home.profile.badge !== ""
                                        source: home.profile.badge
                                        sourceSize.width: 52
                                        sourceSize.height: 52
                                    }
                                    Text {
                                        anchors.centerIn: parent
                                        visible: home.profile.badge === ""
                                        text: home.profile.emoji
                                        font.pixelSize: 18
                                    }
                                }
                                Text {
                                    objectName: "profileChipName"
                                    text: L.t(home.profile.nameKey)
                                    color: Theme.text
                                    font.pixelSize: 15
                                    font.weight: Font.DemiBold
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                                Icon { name: "chevron-down"; color: Theme.textSecondary; size: 16; anchors.verticalCenter: parent.verticalCenter }
                            }
                        }
                    }
                    Text {
                        width: parent.width
                        text: L.t("trainYourBrain") + " · " + L.t("homeSwitchHint")
                        color: Theme.textSecondary
                        font.pixelSize: 14
                        elide: Text.ElideRight
                    }
                }
                Row {
                    id: buttons
                    anchors.right: parent.right
                    anchors.top: parent.top
                    spacing: 8
                    IconButton {
                        objectName: "homeProfileButton"
                        glyph: "person-circle"
                        iconColor: Theme.readableAccent([home.profile.color, Theme.primary])
                        accessibleName: L.t("a11ySwitchProfile")
                        onClicked: switcher.open()
                    }
                    IconButton {
                        objectName: "homeAchievementsButton"
                        glyph: "trophy"
                        iconColor: "#fbbf24"
                        accessibleName: L.t("a11yAchievements")
                        onClicked: Router.push("/achievements")
                    }
                    IconButton {
                        objectName: "homeShopButton"
                        glyph: "bag-handle"
                        accessibleName: L.t("homeShop")
                        onClicked: Router.push("/shop")
                    }
                    IconButton {
                        objectName: "homeStatisticsButton"
                        glyph: "stats-chart"
                        accessibleName: L.t("statistics")
                        onClicked: Router.push("/statistics")
                    }
                    IconButton {
                        objectName: "homeSettingsButton"
                        glyph: "settings-outline"
                        accessibleName: L.t("settings")
                        onClicked: Router.push("/settings")
                    }
                }
            }

            // Eye gymnastics is not in the game list: this is its way in.
            EyeGymCard {
                width: parent.width
            }

            // The programmes the profile offers, side by side; two to a
            // line when the window is too narrow for all of them.
            Grid {
                id: programmeRow
                objectName: "programmeRow"
                readonly property var info: session.programmes
                readonly property bool warmup: !!home.profile.warmupEnabled
                readonly property bool evening: warmup && (info.eveningSteps || 0) > 0
                readonly property bool financial: !!home.profile.financialEnabled
                readonly property bool assessment: !!home.profile.assessmentEnabled
                readonly property int count: (warmup ? 1 : 0) + (evening ? 1 : 0) + (financial ? 1 : 0) + (assessment ? 1 : 0)
                readonly property int perLine: (width - (count - 1) * 10) / Math.max(1, count) >= 150
                                               ? Math.max(1, count) : Math.min(2, Math.max(1, count))
                readonly property real cardWidth: (width - (perLine - 1) * 10) / perLine
                columns: perLine
                visible: count > 0
                width: parent.width
                spacing: 10
                ProgrammeCard {
                    objectName: "warmupCard"
                    visible: programmeRow.warmup
                    width: programmeRow.cardWidth
                    readonly property string track: programmeRow.info.warmupTrack || "training"
                    available: track !== "rest"
                    colors: track.startsWith("measure") ? ["#ee0979", "#ff6a00"] : ["#fbbf24", "#f59e0b"]
                    title: L.t("complexWarmup")
                    picture: "qrc:/images/features/warmup.svg"
                    chip: (programmeRow.info.warmupStreak || 0) > 0 ? "🔥 " + programmeRow.info.warmupStreak : ""
                    subtitle: !available ? L.t("restDay")
                              : L.tp("gameCount", programmeRow.info.warmupSteps || 0) + " · ~"
                                + (programmeRow.info.warmupMinutes || 0) + " " + L.t("unitMin")
                    actionLabel: available ? L.t("ctaStart") : ""
                    onClicked: Warmup.startWarmup(5)
                }
                ProgrammeCard {
                    objectName: "eveningCard"
                    visible: programmeRow.evening
                    width: programmeRow.cardWidth
                    colors: ["#6366f1", "#4338ca"]
                    title: L.t("complexEvening")
                    glyph: "moon"
                    subtitle: L.tp("gameCount", programmeRow.info.eveningSteps || 0) + " · ~"
                              + (programmeRow.info.eveningMinutes || 0) + " " + L.t("unitMin") + " · " + L.t("calm")
                    onClicked: Warmup.startEvening()
                }
                ProgrammeCard {
                    objectName: "assessmentCard"
                    visible: programmeRow.assessment
                    width: programmeRow.cardWidth
                    readonly property bool done: !!programmeRow.info.assessed
                    colors: ["#7c3aed", "#ec4899"]
                    title: L.t("complexAssessment")
                    glyph: "analytics"
                    chip: !done ? "★" : programmeRow.info.assessedDaysAgo === 0 ? "✓"
                          : programmeRow.info.assessedDaysAgo + L.t("unitDayShort")
                    subtitle: L.t("assessmentMeta")
                    actionLabel: done ? L.t("ctaRepeat") : L.t("ctaStart")
                    onClicked: Warmup.startAssessment()
                }
                ProgrammeCard {
                    objectName: "financialCard"
                    visible: programmeRow.financial
                    width: programmeRow.cardWidth
                    available: !!programmeRow.info.financialReady
                    colors: ["#22c55e", "#0d9488"]
                    title: L.t("finBrainTitle")
                    glyph: "wallet-outline"
                    chip: available ? "🟢" : "⏳ " + (programmeRow.info.financialDaysLeft || 0) + L.t("unitDayShort")
                    subtitle: L.t("finBrainMeta")
                    actionLabel: available ? L.t("ctaStart") : L.t("ctaWait")
                    onClicked: Warmup.startFinancialBattery()
                }
            }
        }
    }

    // The sections are made as they scroll into view: a profile with every
    // game opens as fast as one with a few.
    ListView {
        id: list
        objectName: "homeList"
        anchors.fill: parent
        visible: !home.redirecting
        boundsBehavior: Flickable.StopAtBounds
        // Sections just below the fold are made ahead once the first frame
        // is on screen.
        cacheBuffer: AppState.started ? 400 : 0
        spacing: 18
        readonly property real columnWidth: Math.min(width - 32, 1100)
        ScrollIndicator.vertical: ScrollIndicator {}
        model: Profiles.sections
        // The header rows scroll with the sections, above the first one.
        topMargin: headerBox.height
        property bool moved: false
        onMovementStarted: moved = true
        bottomMargin: 32
        delegate: Column {
            id: section
            required property var modelData
            objectName: "section_" + modelData.id
            x: (list.width - width) / 2
            width: list.columnWidth
            spacing: 12
            Item {
                width: parent.width
                height: 28
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    Rectangle { width: 4; height: 18; radius: 2; color: section.modelData.color; anchors.verticalCenter: parent.verticalCenter }
                    Icon { name: section.modelData.icon; color: section.modelData.color; size: 20; anchors.verticalCenter: parent.verticalCenter }
                    Text { text: L.t(section.modelData.titleKey); color: Theme.text; font.pixelSize: 20; font.weight: Font.Bold; anchors.verticalCenter: parent.verticalCenter }
                }
                Rectangle {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(28, countText.implicitWidth + 16)
                    height: 24
                    radius: 12
                    color: Qt.rgba(Qt.color(section.modelData.color).r, Qt.color(section.modelData.color).g, Qt.color(section.modelData.color).b, 0.16)
                    Text { id: countText; anchors.centerIn: parent; text: section.modelData.games.length; color: section.modelData.color; font.pixelSize: 13; font.weight: Font.Bold }
                }
            }
            Grid {
                id: grid
                width: parent.width
                columnSpacing: 10
                rowSpacing: 10
                columns: Math.max(1, Math.floor((width + 10) / (170 + 10)))
                readonly property real cardWidth: (width - (columns - 1) * 10) / columns
                Repeater {
                    model: section.modelData.games
                    delegate: GameCard {
                        required property var modelData
                        game: modelData
                        width: grid.cardWidth
                    }
                }
            }
        }
    }

    // A control reached by Tab is scrolled into view.
    readonly property Item focused: Window.activeFocusItem
    onFocusedChanged: {
        if (!focused || !list.contentItem)
            return
        let inList = false
        for (let p = focused.parent; p; p = p.parent)
            if (p === list.contentItem) { inList = true; break }
        if (!inList)
            return
        const r = focused.mapToItem(list.contentItem, 0, 0)
        if (r.y < list.contentY)
            list.contentY = Math.max(list.originY, r.y - 24)
        else if (r.y + focused.height > list.contentY + list.height)
            list.contentY = r.y + focused.height - list.height + 24
    }

    // The day's streak award, near the top, not pressable.
    Rectangle {
        id: streakToast
        objectName: "streakToast"
        property string text
        function show(streak, awarded) {
            text = L.tf("homeStreakToast", { streak: streak, awarded: awarded })
            visible = true
            streakTimer.restart()
        }
        visible: false
        z: 20
        anchors.horizontalCenter: parent.horizontalCenter
        y: visible ? 24 : -height
        Behavior on y { NumberAnimation { duration: 220; easing.type: Easing.OutBack } }
        width: streakLabel.implicitWidth + 32
        height: 42
        radius: 21
        color: "#ef4444"
        Text {
            id: streakLabel
            objectName: "streakToastLabel"
            anchors.centerIn: parent
            text: streakToast.text
            color: "#ffffff"
            font.pixelSize: 16
            font.weight: Font.Bold
        }
        Timer { id: streakTimer; interval: 2600; onTriggered: streakToast.visible = false }
    }

    // A new player level, centred above everything, not pressable.
    Rectangle {
        id: levelUp
        objectName: "levelUpOverlay"
        property int level
        property string titleKey
        function show(newLevel, key) {
            level = newLevel
            titleKey = key
            visible = true
            levelTimer.restart()
        }
        visible: false
        z: 30
        anchors.centerIn: parent
        width: 280
        height: 220
        radius: 28
        color: "#f59e0b"
        scale: visible ? 1 : 0.6
        Behavior on scale { NumberAnimation { duration: 260; easing.type: Easing.OutBack } }
        Column {
            anchors.centerIn: parent
            spacing: 6
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: "⭐"; font.pixelSize: 64 }
            Text {
                objectName: "levelUpLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                text: L.tf("levelUpTitle", { level: levelUp.level })
                color: "#ffffff"
                font.pixelSize: 28
                font.weight: Font.Black
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: levelUp.titleKey !== "" ? L.t(levelUp.titleKey) : ""
                color: "#ffffff"
                font.pixelSize: 17
                font.weight: Font.DemiBold
            }
        }
        Timer { id: levelTimer; interval: 2200; onTriggered: levelUp.visible = false }
    }

    ProfileSwitcher { id: switcher }
}
