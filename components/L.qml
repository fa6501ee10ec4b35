pragma Singleton
import QtQuick
import Kelvara

// Texts for bindings. Each function reads the current language first, so
// that a binding calling it follows a change of language at once.
QtObject {
    // The text of a key in the current language (with its fallbacks).
    function t(key) {
        I18n.language // read for the binding's sake
        return I18n.t(key)
    }
    // The text of a key with its {name} placeholders filled from `values`.
    function tf(key, values) {
        let text = t(key)
        for (const name in values)
            text = text.split("{" + name + "}").join(String(values[name]))
        return text
    }
}
