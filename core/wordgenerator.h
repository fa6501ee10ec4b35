#pragma once
// Real words and pseudowords of a language for lexical decision. Both draw
// from the vocabulary; a pseudoword is a vocabulary word with one or two
// letters changed within their class (vowel for vowel, consonant for
// consonant, case kept), one consonant changed in Hindi, or one character
// changed in Chinese words of two or more characters.
#include "seams.h"
#include <QStringList>

namespace kelvara::wordgen {

// The distinct words of the language in the vocabulary, shuffled; the
// first n (fewer when there are fewer).
QStringList sampleRealWords(const QString &language, int n, RandomSource &random);

// Up to n distinct pseudowords of the language within 40 n attempts. A
// candidate that is a vocabulary word or another real word of the language
// is dropped; rejectedAsReal, when given, counts those dropped because
// they are real words beyond the vocabulary.
QStringList generatePseudowords(const QString &language, int n, RandomSource &random, int *rejectedAsReal = nullptr);

// The letter change itself, for one base word (unchanged when it has no
// letter of the language's classes).
QString alter(const QString &language, const QString &word, RandomSource &random);

} // namespace kelvara::wordgen
