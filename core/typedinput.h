#pragma once
// What a player types, made comparable: digits of any of the interface
// languages' inputs (ASCII, Devanagari, full-width) and the minus forms
// they produce become ASCII before a number is read; words are put in
// composed Unicode form and lower case.
#include <QString>
#include <optional>

namespace kelvara::typed {

// Digits and minus signs as ASCII; every other character kept.
QString asciiDigits(const QString &text);
// Only the digits and minus signs of the text, as ASCII (a numeric field's
// filter).
QString numericOnly(const QString &text);
// A whole integer, blanks around it allowed; none for anything else
// ("-", "", "12a", out of range).
std::optional<int> parseInteger(const QString &text);
// Trimmed, composed (NFC) and lower-cased.
QString normalisedWord(const QString &text);

} // namespace kelvara::typed
