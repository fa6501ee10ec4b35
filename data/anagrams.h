#pragma once
// The anagram word lists: per word language and length (4 to 9 letters),
// a base list of words with a clue and a themed list whose entries may
// carry a theme (animals, food, nature, home, transport).
#include <QList>
#include <QString>

namespace kelvara::data::anagrams {

struct Entry {
    QString word;  // lower case
    QString hint;  // a short clue in the word's language
    QString theme; // empty when it has none
};

// The language whose words an interface language plays: its own when it
// has lists, else English.
QString wordLanguageFor(const QString &interfaceLanguage);
// The base and the themed list of a language and length (empty for
// anything else).
QList<Entry> base(const QString &language, int length);
QList<Entry> themed(const QString &language, int length);

} // namespace kelvara::data::anagrams
