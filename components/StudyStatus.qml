import QtQuick
import Kelvara

// The status of a memorisation game: while studying, the running clock;
// while reconstructing, the study time, the errors with their penalty and
// how many items are in place.
Item {
    id: root
    required property StudySession session
    property string doneKey: "label_found"
    readonly property string seconds: session.studySeconds.toFixed(1) + " " + L.t("secShort")
    width: parent ? parent.width : 300
    height: 72

    Rectangle {
        objectName: "studyClock"
        visible: root.session.stage === "memorize"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 170
        height: parent.height
        radius: 18
        color: Theme.surface
        border.color: Theme.border
        border.width: Theme.isDark ? 1 : 0
        Row {
            anchors.centerIn: parent
            spacing: 8
            Icon { name: "time-outline"; size: 24; color: Theme.primary; anchors.verticalCenter: parent.verticalCenter }
            Text {
                objectName: "studyClockText"
                text: root.seconds
                color: Theme.text
                font.pixelSize: 28
                font.weight: Font.Bold
                font.family: "monospace"
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    Row {
        visible: root.session.stage === "check"
        anchors.fill: parent
        spacing: 10
        readonly property real boxWidth: (width - 20) / 3
        StatBox {
            width: parent.boxWidth
            label: L.t("time")
            value: root.seconds
        }
        StatBox {
            objectName: "studyErrors"
            width: parent.boxWidth
            label: L.t("errors")
            value: root.session.errors + (root.session.errors > 0
                   ? " (+" + root.session.errors * root.session.penaltySeconds + " " + L.t("secShort") + ")" : "")
            valueColor: root.session.errors > 0 ? Theme.error : Theme.text
        }
        StatBox {
            objectName: "studyDone"
            width: parent.boxWidth
            label: L.t(root.doneKey)
            value: root.session.done + "/" + root.session.total
            valueColor: Theme.success
        }
    }
}
