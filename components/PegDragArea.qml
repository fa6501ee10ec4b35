import QtQuick

// Taps and drags over a row of pegs. A press and release on the same peg
// is a tap; a press on one peg dragged onto another is a drop of its top
// piece. The pegs are the items of `pegs` (a Repeater).
MouseArea {
    id: root
    property Repeater pegs
    // The peg a drag started on (-1: none) and where the pointer is now.
    property int dragFrom: -1
    property bool dragging: false
    property point pointer
    signal tapped(int peg)
    signal dropped(int from, int to)
    property point _pressedAt

    function pegAt(x, y) {
        for (let i = 0; pegs && i < pegs.count; ++i) {
            const item = pegs.itemAt(i)
            const p = item.mapFromItem(root, x, y)
            if (p.x >= 0 && p.x <= item.width && p.y >= -24 && p.y <= item.height + 24)
                return i
        }
        return -1
    }
    onPressed: (mouse) => {
        _pressedAt = Qt.point(mouse.x, mouse.y)
        pointer = _pressedAt
        dragFrom = pegAt(mouse.x, mouse.y)
        dragging = false
    }
    onPositionChanged: (mouse) => {
        pointer = Qt.point(mouse.x, mouse.y)
        if (dragFrom >= 0 && !dragging && Math.hypot(mouse.x - _pressedAt.x, mouse.y - _pressedAt.y) > 12)
            dragging = true
    }
    onReleased: (mouse) => {
        const to = pegAt(mouse.x, mouse.y)
        if (dragging) {
            if (to >= 0 && to !== dragFrom)
                root.dropped(dragFrom, to)
        } else if (to >= 0 && to === dragFrom) {
            root.tapped(to)
        }
        dragging = false
        dragFrom = -1
    }
    onCanceled: {
        dragging = false
        dragFrom = -1
    }
}
