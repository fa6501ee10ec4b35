import QtQuick
import Kelvara

// Proofreading's options: the rules, the script and the grid's rows and
// columns.
Column {
    id: root
    required property ProofreadingSession session
    property color accent
    spacing: 12

    RulesNote {
        width: parent.width
        text: L.t("desc_proofreading")
    }
    OptionCard {
        width: parent.width
        label: L.t("scriptLabel")
        model: root.session.scriptOptions
        namePrefix: "script_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("label_rows")
        model: root.session.rowOptions
        namePrefix: "rows_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("label_columns")
        model: root.session.columnOptions
        namePrefix: "cols_"
        accent: root.accent
    }
}
