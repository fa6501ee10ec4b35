#pragma once
// Real words of each target language that the pseudoword generator can
// reach from the vocabulary by its letter changes (built by
// tools/build_lexicon.py from spelling dictionaries; see data/lexicon.md).
// Lexical decision never shows one of them as a fake.
#include <QString>

namespace kelvara::data::lexicon {

// Whether the lower-cased text is a known real word of the language.
bool isRealWord(const QString &language, const QString &lowerCaseText);

} // namespace kelvara::data::lexicon
