pragma Singleton
import QtQuick
import Kelvara

// Translation for bindings: reading the language here makes every binding
// that calls t() follow a change of language.
QtObject {
    function t(key) {
        return I18n.language !== "" ? I18n.t(key) : I18n.t(key)
    }
}
