import QtQuick

// Floating score texts: spawn(x, y, text, colour) adds one that rises,
// fades and is removed after 950 ms. Takes no pointer input.
Item {
    id: root
    property int _nextId: 0
    enabled: false
    function spawn(x, y, text, colour) {
        popups.append({ pid: ++_nextId, px: x, py: y, ptext: String(text), pcolour: colour === undefined ? "#fde047" : colour })
    }
    ListModel { id: popups }
    Repeater {
        model: popups
        delegate: Text {
            id: popup
            required property int pid
            required property real px
            required property real py
            required property string ptext
            required property string pcolour
            x: px - width / 2
            y: py
            text: ptext
            color: pcolour
            font.pixelSize: 24
            font.weight: Font.Black
            style: Text.Outline
            styleColor: "#66000000"
            opacity: 0
            scale: 0.4
            ParallelAnimation {
                running: true
                NumberAnimation { target: popup; property: "y"; from: popup.py; to: popup.py - 52; duration: 900 }
                SequentialAnimation {
                    NumberAnimation { target: popup; property: "opacity"; to: 1; duration: 135 }
                    PauseAnimation { duration: 495 }
                    NumberAnimation { target: popup; property: "opacity"; to: 0; duration: 270 }
                }
                SequentialAnimation {
                    NumberAnimation { target: popup; property: "scale"; to: 1.2; duration: 270 }
                    NumberAnimation { target: popup; property: "scale"; to: 1; duration: 150 }
                }
            }
            Timer {
                interval: 950
                running: true
                onTriggered: {
                    for (let i = 0; i < popups.count; ++i)
                        if (popups.get(i).pid === popup.pid) { popups.remove(i); break }
                }
            }
        }
    }
}
