pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Kelvara

// Settings: the profile, the look, sound, music and vibration, the
// language, the tutorial again, and the backup of all data both ways.
FocusScope {
    id: screen
    objectName: "settingsScreen"
    readonly property var profile: Profiles.active
    readonly property string activeId: profile.id
    focus: true
    Keys.onEscapePressed: Router.goBackOrHome()

    SettingsSession { id: settings }

    function report(r) {
        alert.show(L.t(r.titleKey), r.message, "")
    }
    function askRestore(r) {
        if (r.state === "ready")
            confirm.show(L.t(r.titleKey), r.message, L.t("restoreConfirmOk"))
        else
            report(r)
    }

    Rectangle { anchors.fill: parent; color: Theme.background }

    Item {
        id: header
        width: parent.width
        height: 68
        IconButton {
            objectName: "settingsBack"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            glyph: "arrow-back"
            accessibleName: L.t("a11yBack")
            focus: true
            onClicked: Router.goBackOrHome()
        }
        Text {
            anchors.centerIn: parent
            text: L.t("settings")
            color: Theme.text
            font.pixelSize: 20
            font.weight: Font.Bold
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
            width: Math.min(flick.width - 32, 820)
            x: (flick.width - width) / 2
            spacing: 16

            // The profiles: a press switches, the info button (or a long
            // press) tells all about one.
            Rectangle {
                width: parent.width
                height: profiles.implicitHeight + 36
                radius: 20
                color: Theme.surface
                border.color: Theme.border
                Column {
                    id: profiles
                    x: 18
                    y: 18
                    width: parent.width - 36
                    spacing: 12
                    Text { text: "👤 " + L.t("label_profile"); color: Theme.text; font.pixelSize: 19; font.weight: Font.Bold }
                    Text {
                        width: parent.width
                        text: L.t("desc_profile_section")
                        color: Theme.textSecondary
                        font.pixelSize: 14
                        wrapMode: Text.Wrap
                    }
                    Grid {
                        id: grid
                        width: parent.width
                        columns: screen.width < 520 ? 2 : 3
                        columnSpacing: 10
                        rowSpacing: 10
                        readonly property real cardWidth: (width - (columns - 1) * columnSpacing) / columns
                        Repeater {
                            model: Profiles.profiles
                            delegate: ProfileCard {
                                required property var modelData
                                width: grid.cardWidth
                                profile: modelData
                                showBadge: false
                                showInfo: true
                                active: modelData.id === screen.activeId
                                onClicked: Profiles.switchProfile(modelData.id)
                                onLongPressed: profileSheet.show(modelData)
                            }
                        }
                    }
                }
            }

            // Look, sound and language.
            Rectangle {
                width: parent.width
                height: switches.implicitHeight + 16
                radius: 20
                color: Theme.surface
                border.color: Theme.border
                Column {
                    id: switches
                    x: 8
                    y: 8
                    width: parent.width - 16
                    SettingRow {
                        objectName: "settingDark"
                        width: parent.width
                        isSwitch: true
                        glyph: Theme.isDark ? "moon" : "sunny"
                        label: L.t("darkTheme")
                        on: Theme.isDark
                        onToggled: Theme.toggleTheme()
                    }
                    SettingRow {
                        objectName: "settingSound"
                        width: parent.width
                        isSwitch: true
                        glyph: settings.sound ? "volume-high" : "volume-mute"
                        label: L.t("label_sound")
                        on: settings.sound
                        onToggled: value => settings.sound = value
                    }
                    SettingRow {
                        objectName: "settingVibration"
                        width: parent.width
                        isSwitch: true
                        glyph: "phone-portrait-outline"
                        label: L.t("label_vibration")
                        on: settings.vibration
                        onToggled: value => settings.vibration = value
                    }
                    SettingRow {
                        objectName: "settingMusic"
                        width: parent.width
                        isSwitch: true
                        glyph: settings.music ? "musical-notes" : "musical-notes-outline"
                        label: L.t("settingsMusic")
                        on: settings.music
                        onToggled: value => settings.music = value
                    }
                    SettingRow {
                        objectName: "settingColorblind"
                        width: parent.width
                        isSwitch: true
                        glyph: "eye-outline"
                        label: L.t("settingsColorblind")
                        on: Theme.colorblind
                        onToggled: value => Theme.colorblind = value
                    }
                    Item {
                        width: parent.width
                        height: languageFlow.implicitHeight + 60
                        Row {
                            x: 10
                            y: 14
                            spacing: 14
                            Icon { name: "language"; color: Theme.primary; size: 22 }
                            Text { text: L.t("language"); color: Theme.text; font.pixelSize: 16 }
                        }
                        Flow {
                            id: languageFlow
                            x: 10
                            y: 48
                            width: parent.width - 20
                            spacing: 8
                            Repeater {
                                model: I18n.languages
                                delegate: AbstractButton {
                                    id: langButton
                                    required property var modelData
                                    readonly property bool chosen: I18n.language === modelData.code
                                    objectName: "language_" + modelData.code
                                    height: 38
                                    width: langText.implicitWidth + 28
                                    focusPolicy: Qt.StrongFocus
                                    Keys.onReturnPressed: clicked()
                                    Keys.onEnterPressed: clicked()
                                    Accessible.name: modelData.name
                                    Accessible.checkable: true
                                    Accessible.checked: chosen
                                    onClicked: { Sound.hapticTap(); I18n.language = modelData.code }
                                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                                    background: Rectangle {
                                        radius: 19
                                        color: langButton.chosen ? Theme.primary : "transparent"
                                        border.color: langButton.visualFocus ? Theme.text : (langButton.chosen ? Theme.primary : Theme.border)
                                        border.width: langButton.visualFocus ? 2.5 : 1
                                    }
                                    Text {
                                        id: langText
                                        anchors.centerIn: parent
                                        text: langButton.modelData.name
                                        color: langButton.chosen ? "#ffffff" : Theme.text
                                        font.pixelSize: 14
                                        font.weight: Font.DemiBold
                                    }
                                }
                            }
                        }
                    }
                }
            }

            // Achievements, the tutorial and the backup.
            Rectangle {
                width: parent.width
                height: actions.implicitHeight + 16
                radius: 20
                color: Theme.surface
                border.color: Theme.border
                Column {
                    id: actions
                    x: 8
                    y: 8
                    width: parent.width - 16
                    SettingRow {
                        objectName: "settingAchievements"
                        width: parent.width
                        glyph: "trophy"
                        label: L.t("a11yAchievements")
                        onClicked: Router.push("/achievements")
                    }
                    SettingRow {
                        objectName: "settingTutorial"
                        width: parent.width
                        glyph: "play-circle-outline"
                        label: L.t("btn_replay_tutorial")
                        onClicked: {
                            AppState.replayOnboarding()
                            Router.push("/onboarding")
                        }
                    }
                    SettingRow {
                        objectName: "settingBackupCopy"
                        width: parent.width
                        glyph: "cloud-download-outline"
                        label: L.t("btn_save_backup")
                        onClicked: screen.report(settings.copyBackup())
                    }
                    SettingRow {
                        objectName: "settingBackupFile"
                        width: parent.width
                        glyph: "save-outline"
                        label: L.t("btn_save_backup_file")
                        onClicked: saveDialog.open()
                    }
                    SettingRow {
                        objectName: "settingRestoreClipboard"
                        width: parent.width
                        glyph: "cloud-upload-outline"
                        label: L.t("btn_restore_backup")
                        onClicked: screen.askRestore(settings.prepareRestoreFromClipboard())
                    }
                    SettingRow {
                        objectName: "settingRestoreFile"
                        width: parent.width
                        glyph: "folder-open-outline"
                        label: L.t("btn_restore_backup_file")
                        onClicked: openDialog.open()
                    }
                }
            }

            Text {
                objectName: "settingsFooter"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Kelvara v" + AppState.version + " · " + screen.profile.emoji + " " + L.t(screen.profile.nameKey)
                      + " · " + L.tf("label_validated_paradigms", Catalogue.counts)
                color: Theme.textSecondary
                font.pixelSize: 13
                wrapMode: Text.Wrap
            }
        }
    }

    ProfileSheet { id: profileSheet }

    AlertDialog { id: alert }
    AlertDialog {
        id: confirm
        onConfirmed: screen.report(settings.confirmRestore())
        onCancelled: settings.cancelRestore()
    }

    FileDialog {
        id: saveDialog
        title: L.t("btn_save_backup_file")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "json"
        selectedFile: settings.backupFileName()
        nameFilters: [L.t("backupFileFilter") + " (*.json)"]
        onAccepted: screen.report(settings.saveBackupFile("" + selectedFile))
    }
    FileDialog {
        id: openDialog
        title: L.t("btn_restore_backup_file")
        fileMode: FileDialog.OpenFile
        nameFilters: [L.t("backupFileFilter") + " (*.json)"]
        onAccepted: screen.askRestore(settings.prepareRestoreFromFile("" + selectedFile))
    }
}
