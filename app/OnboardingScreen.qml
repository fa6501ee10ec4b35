pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kelvara

// The five slides of a first start: the program, the morning warm-up, the
// assessment, the profiles and the safety of the data. Finishing (or
// skipping) stores the flag and opens home in place of this screen.
FocusScope {
    id: screen
    objectName: "onboardingScreen"
    property int index: 0
    readonly property var slides: [
        { emoji: "🧠", colors: ["#7c3aed", "#ec4899"] },
        { emoji: "⚡", colors: ["#fbbf24", "#f59e0b"] },
        { emoji: "🎯", colors: ["#7c3aed", "#ec4899"] },
        { emoji: "👤", colors: ["#22c55e", "#0d9488"] },
        { emoji: "🛡️", colors: ["#3b82f6", "#1e40af"] }
    ]
    readonly property var slide: slides[index]
    readonly property bool last: index === slides.length - 1
    focus: true

    function next() {
        if (last)
            finish()
        else
            index += 1
    }
    // Home opens in place of everything: the slides are not kept in the
    // back history, nor is the settings screen that replayed them.
    function finish() {
        AppState.finishOnboarding()
        Router.goHome()
    }
    Keys.onRightPressed: next()
    Keys.onEscapePressed: if (!last) finish()

    Rectangle { anchors.fill: parent; color: Theme.background }

    Column {
        id: column
        width: Math.min(screen.width - 32, 480)
        anchors.centerIn: parent
        spacing: 22

        Item {
            width: parent.width
            height: 36
            Text {
                objectName: "onboardingStep"
                anchors.verticalCenter: parent.verticalCenter
                text: (screen.index + 1) + " / " + screen.slides.length
                color: Theme.textSecondary
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
            AbstractButton {
                id: skip
                objectName: "onboardingSkip"
                visible: !screen.last
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: 36
                width: skipLabel.implicitWidth + 20
                focusPolicy: Qt.StrongFocus
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                Accessible.name: skipLabel.text
                onClicked: { Sound.hapticTap(); screen.finish() }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                background: Rectangle {
                    radius: 18
                    color: "transparent"
                    border.color: skip.visualFocus ? Theme.primary : "transparent"
                    border.width: 2
                }
                Text {
                    id: skipLabel
                    anchors.fill: parent
                    text: L.t("onbSkip")
                    color: skip.hovered ? Theme.text : Theme.textSecondary
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }

        GradientBox {
            id: card
            objectName: "onboardingSlide"
            width: parent.width
            height: Math.max(360, slideColumn.implicitHeight + 64)
            color1: screen.slide.colors[0]
            color2: screen.slide.colors[1]
            radius: 28
            Column {
                id: slideColumn
                anchors.centerIn: parent
                width: parent.width - 48
                spacing: 16
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: screen.slide.emoji
                    font.pixelSize: 80
                }
                Text {
                    objectName: "onboardingTitle"
                    width: parent.width
                    text: L.tf("onbTitle" + (screen.index + 1), Catalogue.counts)
                    color: "#ffffff"
                    font.pixelSize: 26
                    font.weight: Font.Black
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "onboardingBody"
                    width: parent.width
                    text: L.tf("onbBody" + (screen.index + 1), Catalogue.counts)
                    color: "#ffffff"
                    opacity: 0.95
                    font.pixelSize: 15
                    lineHeight: 22
                    lineHeightMode: Text.FixedHeight
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }
            // Each slide slides in from the right.
            Behavior on color1 { ColorAnimation { duration: 220 } }
            Behavior on color2 { ColorAnimation { duration: 220 } }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Repeater {
                model: screen.slides.length
                delegate: Rectangle {
                    required property int index
                    width: index === screen.index ? 24 : 8
                    height: 8
                    radius: 4
                    color: index === screen.index ? "#fbbf24" : Theme.border
                    Behavior on width { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
                }
            }
        }

        JuicyButton {
            objectName: "onboardingNext"
            width: parent.width
            label: L.t(screen.last ? "onbStart" : "onbNext")
            glyph: "arrow-forward-circle"
            colors: screen.slide.colors
            focus: true
            onPress: screen.next()
        }
    }
}
