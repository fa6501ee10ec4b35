import QtQuick
import Kelvara

// Story recall's configuration: the structure of the test.
Column {
    id: root
    required property StoryRecallSession session
    property color accent
    spacing: 12

    RulesNote {
        width: parent.width
        text: "<b>" + L.t("storyInfo") + "</b><br>" + L.t("storyInfoBody")
    }
}
