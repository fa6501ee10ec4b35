import QtQuick

// Holds a game's page while `active`: creates it from its component with
// the session and accent as initial properties (so that the page's
// required properties are set before its bindings run) and destroys it
// when the phase moves on, as a Loader would.
Item {
    id: host
    property Component component
    property bool active: false
    property var initial: ({})
    // Fill the host (the play page), or follow the page's own height (an
    // options page inside the scrolling configuration).
    property bool fill: false
    property Item item: null
    property bool _complete: false
    implicitHeight: item ? item.implicitHeight : 0

    function refresh() {
        // Nothing is created before every property of the host is set.
        if (!_complete)
            return
        if (item) {
            item.destroy()
            item = null
        }
        if (!active || !component)
            return
        const page = component.createObject(host, initial)
        if (!page) {
            console.warn("A game page could not be created: " + component.errorString())
            return
        }
        page.width = Qt.binding(() => host.width)
        if (fill)
            page.height = Qt.binding(() => host.height)
        item = page
    }
    onActiveChanged: refresh()
    onComponentChanged: refresh()
    Component.onCompleted: {
        _complete = true
        refresh()
    }
}
