import QtQuick

// The keyboard's frame over a grid of cells: the arrow keys move it, Space
// or Enter activates the framed cell. A play hands its key events to
// handle() and draws the frame at `cell`.
QtObject {
    id: cursor
    property int columns: 1
    property int count: 0
    property int cell: 0
    signal activated(int cell)

    // Takes a key event; true when the event moved the frame or activated
    // a cell.
    function handle(event) {
        const rows = Math.max(1, Math.ceil(cursor.count / Math.max(1, cursor.columns)))
        const r = Math.floor(cursor.cell / cursor.columns), c = cursor.cell % cursor.columns
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (event.isAutoRepeat)
                return true
            cursor.activated(cursor.cell)
            return true
        }
        let next = -1
        if (event.key === Qt.Key_Left) next = r * cursor.columns + Math.max(0, c - 1)
        else if (event.key === Qt.Key_Right) next = r * cursor.columns + Math.min(cursor.columns - 1, c + 1)
        else if (event.key === Qt.Key_Up) next = Math.max(0, r - 1) * cursor.columns + c
        else if (event.key === Qt.Key_Down) next = Math.min(rows - 1, r + 1) * cursor.columns + c
        else return false
        cursor.cell = Math.min(cursor.count - 1, next)
        return true
    }
}
