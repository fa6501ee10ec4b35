#pragma once
// What phonemic fluency plays in each interface language: twelve starting
// letters (the first eight offered for choice; Chinese: twelve common
// first characters), the letters a word may hold, the vowels a word needs
// (none for Hindi and Chinese), the shortest word, and the record's
// difficulty prefix.
#include <QList>
#include <QString>
#include <utility>

namespace kelvara::data::fluency {

struct Language {
    QString letters; // twelve, in order
    QString alphabet;
    QList<std::pair<int, int>> ranges; // code point ranges a word may use
    QString vowels;                    // empty: no vowel rule
    int minLength = 3;
    QString prefix;
    bool allows(QChar c) const;
};

// The set of an interface language (English for an unknown code).
const Language &forLanguage(const QString &interfaceLanguage);

} // namespace kelvara::data::fluency
