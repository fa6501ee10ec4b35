#pragma once
// The built-in translation vocabulary: 189 concepts of fourteen topics,
// each with its word in the seven interface languages. The vocabulary
// trainer, word pairs, semantic sort, cloze, anagrams and lexical decision
// read it. The English word is an entry's identity.
#include <QList>
#include <QString>
#include <QStringList>

namespace kelvara::data::vocabulary {

struct Entry {
    QString en, ru, es, pt, de, zh, hi;
    QString topic;
    // Other topics the concept plainly belongs to as well (a house is also
    // one of the home's things): a sorting round never offers them beside
    // its own.
    QStringList alsoTopics;
    // The word in an interface language (empty for another code).
    QString word(const QString &language) const;
};

// The entries, grouped by topic in the topics' order.
const QList<Entry> &entries();
// The entry of an English word (its identity), or null.
const Entry *byEnglish(const QString &english);
// The fourteen topics in their order; each titled by "catVocab_" + topic.
const QStringList &topics();
// The interface languages, in the table's column order.
const QStringList &languages();
// The target language a vocabulary game uses with an interface language:
// the chosen one when it is another interface language, else Spanish for
// English learners and English for everyone else.
QString targetFor(const QString &base, const QString &chosen);

} // namespace kelvara::data::vocabulary
