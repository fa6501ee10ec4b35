import QtQuick
import Kelvara

// Trail making's options: the version and the number of nodes.
Column {
    id: root
    required property TrailSession session
    property color accent
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("trailModeLabel")
        model: root.session.versionOptions
        namePrefix: "version_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("countLabel")
        model: root.session.countOptions
        namePrefix: "count_"
        accent: root.accent
    }
}
