import QtQuick
import Kelvara

// Task switching's options: the stimulus mode with its rules, the
// difficulty (how often the task switches) and the number of trials.
Column {
    id: root
    required property SwitchingSession session
    property color accent
    readonly property var tasks: session.tasks
    spacing: 12

    function label(task, side) {
        return task[side + "Key"] !== undefined ? L.t(task[side + "Key"]) : task[side + "Text"]
    }
    function rule(task) {
        return L.t(task.cueKey) + " → " + label(task, "left") + "/" + label(task, "right")
    }

    OptionCard {
        width: parent.width
        label: L.t("switchStimulus")
        note: root.tasks.length === 2
              ? L.t("switchRules") + " " + root.rule(root.tasks[0]) + "  ·  " + root.rule(root.tasks[1]) + "\n" + L.t("switchBadgeLine")
              : ""
        model: root.session.stimOptions
        namePrefix: "stim_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("difficultyLabel")
        model: root.session.difficultyOptions
        namePrefix: "diff_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("trialsLabel")
        model: root.session.trialOptions
        namePrefix: "trials_"
        accent: root.accent
    }
}
