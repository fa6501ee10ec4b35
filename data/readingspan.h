#pragma once
// The reading-span sentences: 62, alternately sensible and nonsense, each
// in Russian and English with the word to remember (the sentence's last
// word, in English in three sentences another noun of it). A Russian
// interface shows the Russian ones, every other language the English ones.
#include <QList>
#include <QString>

namespace kelvara::data::readingspan {

struct Sentence {
    QString ru, en;
    bool ok = false;
    QString lastRu, lastEn;
};

const QList<Sentence> &sentences();

// The sentences as an interface language shows them: text, sense, word.
struct Shown {
    QString sentence;
    bool ok = false;
    QString word;
};
QList<Shown> sentencesFor(const QString &language);

} // namespace kelvara::data::readingspan
