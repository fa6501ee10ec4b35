import QtQuick
import QtQuick.Controls
import Kelvara

// The root of the interface: the window, the screen stack and the overlays
// above every screen.
Window {
    id: root
    property size fixedSize: Qt.size(0, 0)
    property bool showWindow: true
    readonly property bool fixed: fixedSize.width > 0
    width: fixed ? fixedSize.width : 1280
    height: fixed ? fixedSize.height : 900
    minimumWidth: fixed ? 0 : 720
    minimumHeight: fixed ? 0 : 560
    title: L.t("windowTitle")
    color: Theme.background
    visible: false

    Component.onCompleted: {
        stack.push(Router.screenUrl(Router.currentScreen), {}, StackView.Immediate)
        if (!showWindow)
            return
        if (fixed) {
            root.visible = true
        } else {
            root.x = (Screen.width - root.width) / 2
            root.y = (Screen.height - root.height) / 2
            root.showMaximized()
            root.requestActivate()
        }
    }

    Connections {
        target: Router
        function onNavigated(op, screen, path, params) {
            const url = Router.screenUrl(screen)
            if (op === "push")
                stack.push(url)
            else if (op === "pop")
                stack.pop()
            else if (op === "replace")
                stack.replace(stack.currentItem, url, {}, StackView.PushTransition)
            else if (op === "home")
                stack.replace(null, url, {}, StackView.PopTransition)
            else {
                stack.clear(StackView.Immediate)
                stack.push(url, {}, StackView.Immediate)
            }
        }
    }

    StackView {
        id: stack
        objectName: "screenStack"
        anchors.fill: parent
        // The current screen holds the keyboard focus.
        focus: true
        background: Rectangle { color: Theme.background }
        pushEnter: Transition {
            NumberAnimation { property: "x"; from: stack.width; to: 0; duration: 260; easing.type: Easing.OutCubic }
        }
        pushExit: Transition {
            NumberAnimation { property: "x"; from: 0; to: -stack.width * 0.3; duration: 260; easing.type: Easing.OutCubic }
        }
        popEnter: Transition {
            NumberAnimation { property: "x"; from: -stack.width * 0.3; to: 0; duration: 240; easing.type: Easing.OutCubic }
        }
        popExit: Transition {
            NumberAnimation { property: "x"; from: 0; to: stack.width; duration: 240; easing.type: Easing.OutCubic }
        }
        replaceEnter: Transition {
            NumberAnimation { property: "x"; from: stack.width; to: 0; duration: 260; easing.type: Easing.OutCubic }
        }
        replaceExit: Transition {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 200 }
        }
    }

    // The overlays that no first screen shows are made once it is on
    // screen.
    Loader {
        anchors.fill: parent
        z: 1000
        active: AppState.started
        sourceComponent: LevelToast {}
    }

    // Made only when there is an update to tell of.
    Loader {
        active: UpdateGate.asking
        sourceComponent: UpdatePrompt {}
    }

    Loader {
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.top: parent.top
        anchors.topMargin: 12
        z: 10
        active: AppState.started
        sourceComponent: HelpButton { objectName: "helpButton" }
    }

    Loader {
        anchors.fill: parent
        z: 100
        active: AppState.started
        sourceComponent: OrientationHint { objectName: "orientationHint" }
    }
}
