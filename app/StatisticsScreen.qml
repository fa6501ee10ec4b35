pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Kelvara

// Statistics: how often each game was played, best and average times, the
// recent trend of scores, and the active profile's tokens, level and
// streak; a game's card opens its sessions over time; every session can be
// saved as CSV or JSON.
FocusScope {
    id: screen
    objectName: "statisticsScreen"
    readonly property var profile: Profiles.active
    property string notice: ""
    focus: true
    Keys.onEscapePressed: Router.goBackOrHome()

    StatsModel { id: stats }
    // The first frame shows the spinner; the figures follow.
    Timer { interval: 0; running: true; onTriggered: stats.reload() }

    Rectangle { anchors.fill: parent; color: Theme.background }

    Item {
        id: header
        width: parent.width
        height: 68
        IconButton {
            objectName: "statsBack"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            glyph: "arrow-back"
            accessibleName: L.t("a11yBack")
            focus: true
            onClicked: Router.goBackOrHome()
        }
        Text {
            anchors.centerIn: parent
            text: L.t("statistics")
            color: Theme.text
            font.pixelSize: 20
            font.weight: Font.Bold
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 70
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            IconButton {
                objectName: "statsExport"
                glyph: "save-outline"
                accessibleName: L.t("statsExport")
                onClicked: exportDialog.open()
            }
            IconButton {
                objectName: "statsExportTrials"
                glyph: "download-outline"
                accessibleName: L.t("statsExportTrials")
                onClicked: trialsDialog.open()
            }
            IconButton {
                objectName: "statsRefresh"
                glyph: "refresh"
                accessibleName: L.t("statsRefresh")
                onClicked: stats.reload()
            }
        }
    }

    Flickable {
        id: flick
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}
        Column {
            id: column
            width: Math.min(flick.width - 32, 900)
            x: (flick.width - width) / 2
            spacing: 16

            // Scope: the active profile's games, or all of them.
            Row {
                width: parent.width
                spacing: 10
                Repeater {
                    model: [
                        { id: "statsScopeProfile", all: false, label: screen.profile.emoji + " " + L.t(screen.profile.nameKey) },
                        { id: "statsScopeAll", all: true, label: L.t("statsAllGames") }
                    ]
                    delegate: AbstractButton {
                        id: scopeButton
                        required property var modelData
                        objectName: modelData.id
                        readonly property bool chosen: stats.scopeAll === modelData.all
                        width: (column.width - 10) / 2
                        height: 44
                        focusPolicy: Qt.StrongFocus
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        Accessible.name: modelData.label
                        Accessible.checked: chosen
                        Accessible.checkable: true
                        onClicked: { Sound.hapticTap(); stats.scopeAll = modelData.all }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                        background: Rectangle {
                            radius: 14
                            color: scopeButton.chosen ? Theme.primary : Theme.surface
                            border.color: scopeButton.visualFocus ? Theme.text : (scopeButton.chosen ? Theme.primary : Theme.border)
                            border.width: scopeButton.visualFocus ? 2.5 : 1
                        }
                        Text {
                            anchors.fill: parent
                            anchors.margins: 8
                            text: scopeButton.modelData.label
                            color: scopeButton.chosen ? "#ffffff" : Theme.text
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                        }
                    }
                }
            }

            BusyIndicator {
                objectName: "statsLoading"
                visible: stats.loading
                running: stats.loading
                anchors.horizontalCenter: parent.horizontalCenter
                width: 64
                height: 64
                palette.dark: Theme.primary
            }

            Text {
                objectName: "statsTotalPlayed"
                visible: !stats.loading
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: L.tf("statsTotalPlayed", { count: stats.totalPlayed })
                color: Theme.textSecondary
                font.pixelSize: 15
            }

            // Tokens, level and streak of the active profile.
            GradientBox {
                objectName: "statsSummary"
                visible: !stats.loading
                width: parent.width
                height: summary.implicitHeight + 36
                color1: Theme.primary
                color2: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0xbb / 255)
                radius: 22
                Column {
                    id: summary
                    x: 18
                    y: 18
                    width: parent.width - 36
                    spacing: 12
                    Row {
                        width: parent.width
                        Repeater {
                            model: [
                                { top: "⭐ " + stats.tokens, bottom: L.t("statsTokens") },
                                { top: "Lv " + stats.level, bottom: stats.levelTitleKey !== "" ? L.t(stats.levelTitleKey) : "" },
                                { top: "🔥 " + stats.streak, bottom: L.t("statsStreak") }
                            ]
                            delegate: Column {
                                required property var modelData
                                width: summary.width / 3
                                spacing: 2
                                Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: parent.modelData.top; color: "#ffffff"; font.pixelSize: 24; font.weight: Font.Black }
                                Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: parent.modelData.bottom; color: Qt.rgba(1, 1, 1, 0.85); font.pixelSize: 13; elide: Text.ElideRight }
                            }
                        }
                    }
                    Rectangle {
                        visible: stats.levelPercent >= 0
                        width: parent.width
                        height: 6
                        radius: 3
                        color: Qt.rgba(1, 1, 1, 0.28)
                        Rectangle { width: parent.width * Math.max(0, stats.levelPercent) / 100; height: parent.height; radius: 3; color: "#ffffff" }
                    }
                    Text {
                        objectName: "statsPlayed"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: L.tf("statsGamesPlayed", { count: stats.totalPlayed }) + "   ·   " + L.tf("statsInGame", { time: stats.playTime })
                        color: "#ffffff"
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                    }
                }
            }

            Grid {
                id: grid
                visible: !stats.loading
                width: parent.width
                columns: width > 640 ? 2 : 1
                columnSpacing: 12
                rowSpacing: 12
                readonly property real cardWidth: (width - (columns - 1) * columnSpacing) / columns
                Repeater {
                    model: stats.cards
                    delegate: StatsCard {
                        required property var modelData
                        width: grid.cardWidth
                        card: modelData
                        onClicked: detail.show(modelData)
                    }
                }
            }

            Column {
                objectName: "statsEmpty"
                visible: !stats.loading && !stats.anySessions
                width: parent.width
                topPadding: 30
                spacing: 12
                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "bar-chart-outline"; color: Theme.textSecondary; size: 64 }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: L.t("statsEmpty")
                    color: Theme.textSecondary
                    font.pixelSize: 16
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    // What the last export did.
    Rectangle {
        objectName: "statsNotice"
        visible: screen.notice !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: Math.min(parent.width - 32, noticeText.implicitWidth + 32)
        height: noticeText.implicitHeight + 20
        radius: 14
        color: Theme.card
        border.color: Theme.border
        Text {
            id: noticeText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, screen.width - 64)
            text: screen.notice
            color: Theme.text
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
        Timer { running: parent.visible; interval: 5000; onTriggered: screen.notice = "" }
    }

    FileDialog {
        id: exportDialog
        title: L.t("statsExport")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "csv"
        nameFilters: [L.t("statsFilterCsv") + " (*.csv)", L.t("statsFilterJson") + " (*.json)"]
        onAccepted: {
            const r = stats.exportSessions("" + selectedFile)
            screen.notice = r.ok ? L.tf("statsExportDone", { count: r.count, file: r.file }) + " · "
                                   + L.tf("statsCodebookBeside", { file: r.codebook })
                                 : L.tf("statsExportFailed", { error: r.error || "" })
        }
    }

    FileDialog {
        id: trialsDialog
        title: L.t("statsExportTrials")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "csv"
        nameFilters: [L.t("statsFilterTrials") + " (*.csv)"]
        onAccepted: {
            const r = stats.exportTrials("" + selectedFile)
            screen.notice = r.ok ? L.tf("trialsExportDone", { count: r.count, file: r.file }) + " · "
                                   + L.tf("statsCodebookBeside", { file: r.codebook })
                                 : L.tf("statsExportFailed", { error: r.error || "" })
        }
    }

    // One game's sessions over time.
    BottomSheet {
        id: detail
        property var card: ({ gradient: ["#667eea", "#764ba2"], nameKey: "" })
        property var data: ({ measure: "score", points: [], min: 0, max: 1 })
        function show(c) {
            card = c
            data = stats.detail(c.gameId)
            open()
        }
        title: card.nameKey !== "" ? L.t(card.nameKey) : ""
        maxHeightShare: 0.8
        Column {
            objectName: "statsDetail"
            width: parent.width
            spacing: 10
            Text {
                text: L.t(detail.data.measure === "score" ? "statsChartScore" : "statsChartTime")
                color: Theme.textSecondary
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
            LineChart {
                objectName: "statsChart"
                visible: detail.data.points.length > 0
                width: parent.width
                height: 260
                points: detail.data.points
                minValue: detail.data.min
                maxValue: detail.data.max
                lineColor: Theme.readableAccent(detail.card.gradient)
            }
            Text {
                visible: detail.data.points.length === 0
                text: L.t("statsChartEmpty")
                color: Theme.textSecondary
                font.pixelSize: 14
            }
        }
    }
}
