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
    // The plural form of `key` for the count n: the key with _one, _few,
    // _many or _other by the language's rule (its dictionary names it),
    // {n} and `values` filled in.
    function tp(key, n, values) {
        const rule = t("pluralRule")
        const whole = Math.abs(Math.trunc(n)) === Math.abs(n)
        const i = Math.abs(Math.trunc(n))
        let form = "other"
        if (rule === "slavic" && whole) {
            if (i % 10 === 1 && i % 100 !== 11) form = "one"
            else if (i % 10 >= 2 && i % 10 <= 4 && (i % 100 < 12 || i % 100 > 14)) form = "few"
            else form = "many"
        } else if (rule === "one" && whole && i === 1) {
            form = "one"
        } else if (rule === "zeroOne" && i <= 1) {
            form = "one"
        }
        const all = Object.assign({ n: n }, values || {})
        const formed = key + "_" + form
        return tf(I18n.t(formed) !== formed ? formed : key + "_other", all)
    }
}
