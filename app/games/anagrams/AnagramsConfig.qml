import QtQuick
import Kelvara

// Anagrams' options: the word length, the theme and the clues.
Column {
    id: root
    required property AnagramsSession session
    property color accent
    spacing: 12

    OptionCard {
        width: parent.width
        label: L.t("lettersInWord")
        model: root.session.lengthOptions
        namePrefix: "length_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("anagramTheme")
        model: root.session.themeOptions
        namePrefix: "theme_"
        accent: root.accent
    }
    OptionCard {
        width: parent.width
        label: L.t("btn_hint")
        model: root.session.hintOptions
        namePrefix: "hints_"
        accent: root.accent
    }
}
