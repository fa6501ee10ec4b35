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
    // The word in an interface language (empty for another code).
    QString word(const QString &language) const;
};

// The entries, grouped by topic in the topics' order.
const QList<Entry> &entries();
// The fourteen topics in their order; each titled by "catVocab_" + topic.
const QStringList &topics();
// The interface languages, in the table's column order.
const QStringList &languages();

} // namespace kelvara::data::vocabulary
