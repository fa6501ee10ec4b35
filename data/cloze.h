#pragma once
// The gap-filling phrases: 16 everyday sentences per interface language,
// each with one gap "___" that a vocabulary word fills (named by its
// English word) and the other words of its topic that would fit as well,
// which are therefore never offered as wrong answers.
#include <QList>
#include <QString>
#include <QStringList>

namespace kelvara::data::cloze {

struct Phrase {
    QString text;
    QString answerEn;
    QStringList alsoFits;
};

// The phrases of a language (none for another code).
QList<Phrase> phrasesFor(const QString &language);

} // namespace kelvara::data::cloze
