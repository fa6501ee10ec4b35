import QtQuick
import Kelvara

// The attention-conflict hub: the four conflict games; each tag names what
// conflicts with what.
HubPage {
    objectName: "attentionConflictScreen"
    hubId: "attention_conflict"
    namePrefix: "conflict"
    heroIcon: "layers"
    pickKey: "attentionConflictPickMode"
    footnoteKey: "attentionConflictFootnote"
    entries: [
        { name: "stroop", route: "/games/stroop", icon: "color-palette", nameKey: "stroop", descKey: "stroopDesc", textKey: "conflictTagColorWord" },
        { name: "stroop_emotional", route: "/games/stroop-emotional", icon: "heart", nameKey: "stroopEmotional", descKey: "stroopEmotionalDesc", textKey: "conflictTagColorEmotion" },
        { name: "flanker", route: "/games/flanker", icon: "arrow-forward", nameKey: "flanker", descKey: "flankerDesc", textKey: "conflictTagCenterFlankers" },
        { name: "simon", route: "/games/simon", icon: "flash", nameKey: "simon", descKey: "simonDesc", textKey: "conflictTagColorPosition" }
    ]
}
