pragma ComponentBehavior: Bound
import QtQuick
import Kelvara

// One scene of spot the difference: its pictures on the plan, scaled to
// the scene's size; found differences framed in amber.
Rectangle {
    id: scene
    property var items: []
    property var pictures: []
    property real scale_: 1
    radius: 10
    color: Theme.surface
    border.color: "#94a3b8"
    border.width: 2
    clip: true
    Repeater {
        // By count, so a found difference redraws in place.
        model: scene.items.length
        delegate: Item {
            id: pic
            required property int index
            readonly property var info: scene.items[index] || ({ picture: 0, x: 0, y: 0, size: 0, rotation: 0, found: false })
            objectName: scene.objectName + "_" + index
            width: info.size * scene.scale_
            height: width
            x: info.x * scene.scale_ - width / 2
            y: info.y * scene.scale_ - height / 2
            Image {
                anchors.fill: parent
                source: scene.pictures[pic.info.picture] || ""
                sourceSize.width: width
                sourceSize.height: height
                rotation: pic.info.rotation
                smooth: true
            }
            Rectangle {
                visible: pic.info.found
                anchors.centerIn: parent
                width: parent.width + 10
                height: width
                radius: 10
                color: "transparent"
                border.color: "#fbbf24"
                border.width: 3
            }
        }
    }
}
