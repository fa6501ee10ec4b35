import QtQuick
import Kelvara

// The balloon task in play: balloon number, bank, pending, bursts and the
// running mean of pumps above; the balloon; the burst-risk meter; Pump and
// Cash. Space or the up arrow pumps, Enter cashes in.
Item {
    id: play
    required property BartSession session
    property color accent
    readonly property int pumps: session.pumps
    readonly property bool popped: session.popped
    readonly property real risk: session.risk
    readonly property bool idle: session.feedback === ""
    readonly property color riskColor: risk < 0.05 ? "#22c55e" : risk < 0.15 ? "#84cc16" : risk < 0.3 ? "#fbbf24"
                                                                                : risk < 0.5 ? "#f97316" : "#ef4444"
    readonly property string adviceKey: risk < 0.1 ? "bartAdviceSafe" : risk < 0.25 ? "bartAdviceCaution"
                                                                                     : risk < 0.5 ? "bartAdviceRisky" : "bartAdviceDanger"
    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onPressed: (event) => {
        if (event.isAutoRepeat)
            return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Up) {
            play.session.pump()
            event.accepted = true
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            play.session.cash()
            event.accepted = true
        }
    }

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: Math.min(play.width - 32, 520)
        spacing: 14

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            Text {
                objectName: "bartBalloon"
                text: L.t("label_balloon") + " " + play.session.balloon + "/" + play.session.balloons
                color: Theme.text
                font.pixelSize: 16
                font.weight: Font.Bold
            }
            Text {
                objectName: "bartBank"
                text: "💰" + play.session.bank + "¢"
                color: "#22c55e"
                font.pixelSize: 16
                font.weight: Font.Bold
            }
            Text {
                objectName: "bartPending"
                text: "⏳" + play.session.pending + "¢"
                color: "#fbbf24"
                font.pixelSize: 16
                font.weight: Font.Bold
            }
            Text {
                text: "💥" + play.session.poppedCount
                color: "#ef4444"
                font.pixelSize: 16
                font.weight: Font.Bold
            }
            Text {
                text: "μ" + play.session.adjustedAverage.toFixed(1)
                color: Theme.textSecondary
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }
        }

        // The balloon grows with each pump and shrinks away when it bursts.
        Item {
            id: stage
            width: parent.width
            height: Math.max(180, Math.min(300, play.height - 330))
            Item {
                id: balloon
                objectName: "balloon"
                readonly property real w: 60 + 4 * play.pumps
                // Grows with each pump, never beyond the stage.
                readonly property real grown: Math.min(1 + 0.04 * play.pumps, (stage.height - 24) / (1.2 * w), (stage.width - 16) / w)
                width: w
                height: 1.2 * w
                anchors.centerIn: parent
                scale: play.popped ? 0 : grown
                Behavior on scale { NumberAnimation { duration: play.popped ? 200 : 80; easing.type: Easing.OutQuad } }
                // An ellipse: a circle stretched to 1.2 times its width.
                Rectangle {
                    width: parent.width
                    height: parent.width
                    radius: width / 2
                    transform: Scale { yScale: 1.2 }
                    gradient: Gradient {
                        GradientStop { position: 0; color: play.popped ? "#ef4444" : "#ff8a8c" }
                        GradientStop { position: 1; color: play.popped ? "#b91c1c" : "#ff5e62" }
                    }
                    // A highlight, as on a real balloon.
                    Rectangle {
                        x: parent.width * 0.2
                        y: parent.height * 0.14
                        width: parent.width * 0.16
                        height: parent.height * 0.2
                        radius: width / 2
                        color: "#ffffff"
                        opacity: 0.35
                        rotation: -25
                    }
                }
                Text {
                    anchors.centerIn: parent
                    text: String(play.pumps)
                    color: "#ffffff"
                    font.pixelSize: 22
                    font.weight: Font.Bold
                }
                // The string, then the knot over it.
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height + 4
                    width: 1.5
                    height: 26 / Math.max(0.5, balloon.scale)
                    color: Theme.textSecondary
                    opacity: 0.6
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height - 3
                    width: 10
                    height: 8
                    radius: 2
                    color: "#e14b4f"
                }
            }
            Text {
                anchors.centerIn: parent
                visible: play.popped
                text: "💥"
                font.pixelSize: 72
            }
        }

        // The burst risk of the next pump.
        Rectangle {
            objectName: "bartRisk"
            width: parent.width
            height: meter.implicitHeight + 24
            radius: 16
            color: Theme.surface
            border.color: Theme.border
            border.width: Theme.isDark ? 1 : 0
            opacity: play.popped ? 0 : 1
            Column {
                id: meter
                x: 14
                y: 12
                width: parent.width - 28
                spacing: 8
                Row {
                    width: parent.width
                    Text {
                        width: parent.width - percent.width
                        text: L.t("label_burst_risk")
                        color: Theme.textSecondary
                        font.pixelSize: 13
                        elide: Text.ElideRight
                    }
                    Text {
                        id: percent
                        objectName: "bartRiskPercent"
                        text: Math.round(100 * play.risk) + "%"
                        color: play.riskColor
                        font.pixelSize: 15
                        font.weight: Font.Bold
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 8
                    radius: 4
                    color: Theme.border
                    Rectangle {
                        width: parent.width * Math.min(100, 100 * play.risk) / 100
                        height: parent.height
                        radius: 4
                        color: play.riskColor
                        Behavior on width { NumberAnimation { duration: 120 } }
                    }
                }
                Text {
                    width: parent.width
                    text: L.t(play.adviceKey)
                    color: Theme.text
                    font.pixelSize: 13
                    wrapMode: Text.WordWrap
                }
            }
        }

        Text {
            objectName: "bartHintText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: L.t(play.session.feedback === "pop" ? "bartPopped" : play.session.feedback === "cash" ? "bartCashed" : "bartHint")
            color: play.session.feedback === "pop" ? "#ef4444" : play.session.feedback === "cash" ? "#22c55e" : Theme.textSecondary
            font.pixelSize: 14
            font.weight: play.session.feedback === "" ? Font.Normal : Font.Bold
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14
            JuicyButton {
                objectName: "bartPump"
                width: 160
                label: L.t("bartPump")
                colors: ["#ff7a7d", "#ff5e62"]
                focusPolicy: Qt.NoFocus
                enabled: play.idle && !play.popped
                onPress: play.session.pump()
            }
            JuicyButton {
                objectName: "bartCash"
                width: 160
                label: L.t("bartCash")
                colors: ["#34d399", "#16a34a"]
                focusPolicy: Qt.NoFocus
                enabled: play.idle && !play.popped && play.pumps > 0
                onPress: play.session.cash()
            }
        }
    }
}
