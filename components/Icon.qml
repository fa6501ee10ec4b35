import QtQuick

// One Ionicons glyph drawn in a colour.
Image {
    id: root
    property string name
    property color color: "#000000"
    property real size: 24
    width: size
    height: size
    sourceSize.width: Math.ceil(size * 2)
    sourceSize.height: Math.ceil(size * 2)
    smooth: true
    mipmap: true
    source: name === "" ? "" : "image://icon/" + name + "/" + String(color).replace("#", "")
    fillMode: Image.PreserveAspectFit
}
