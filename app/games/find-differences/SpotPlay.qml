import QtQuick
import Kelvara

// Spot the difference in play: round, found and errors; the hint; the
// unchanged scene above the altered one, which takes the taps.
Item {
    id: play
    required property SpotSession session
    property color accent
    readonly property real scale_: Math.max(0.3, Math.min((play.width - 24) / session.planWidth,
                                                          (play.height - 90 - 18) / (2 * session.planHeight)))

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        spacing: 8
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18
            Text {
                objectName: "spotRound"
                text: play.session.round + "/" + play.session.rounds
                color: Theme.text
                font.pixelSize: 17
                font.weight: Font.Bold
            }
            Text {
                objectName: "spotFound"
                text: "✓ " + play.session.foundCount + "/" + play.session.differences
                color: "#22c55e"
                font.pixelSize: 17
                font.weight: Font.Bold
            }
            Text {
                objectName: "spotErrors"
                text: "✗ " + play.session.errors
                color: "#f43f5e"
                font.pixelSize: 17
                font.weight: Font.Bold
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: L.t("findHint")
            color: Theme.textSecondary
            font.pixelSize: 15
        }
        SpotScene {
            objectName: "spotUpper"
            width: play.session.planWidth * play.scale_
            height: play.session.planHeight * play.scale_
            items: play.session.upper
            pictures: play.session.pictures
            scale_: play.scale_
        }
        Item { width: 1; height: 10 }
        SpotScene {
            objectName: "spotLower"
            width: play.session.planWidth * play.scale_
            height: play.session.planHeight * play.scale_
            items: play.session.lower
            pictures: play.session.pictures
            scale_: play.scale_
            MouseArea {
                anchors.fill: parent
                onPressed: (mouse) => play.session.tap(mouse.x / play.scale_, mouse.y / play.scale_)
            }
        }
    }
}
