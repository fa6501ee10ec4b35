#pragma once
// Phonemic fluency's rules: each submitted word validated in a fixed
// order, and the measures of a run (valid words, the mean gap between
// them, the two halves). QtCore only.
#include "data/fluency.h"
#include <QJsonArray>
#include <QStringList>

namespace kelvara::fluency {

struct Entry {
    QString word;  // trimmed, composed, lower case
    qint64 ts = 0; // ms from the start
    bool valid = false;
    QString reason; // too_short, too_long, wrong_letter, non_letters, no_vowels, repetition_pattern, repetition
};

// The reason a word fails (empty: valid), before the repetition rule.
QString invalidReason(const QString &word, const QString &letter, const data::fluency::Language &language);
// Validates a word against the rules and the valid entries so far.
Entry judge(const QString &typed, qint64 ts, const QString &letter, const data::fluency::Language &language,
            const QList<Entry> &entries);

struct Measures {
    int words = 0, repetitions = 0, wrongLetter = 0, tooShort = 0;
    double meanGapSeconds = 0; // rounded to 2 decimals
    int firstHalf = 0, secondHalf = 0;
    QStringList validWords;
};
Measures measures(const QList<Entry> &entries, int durationSeconds);

} // namespace kelvara::fluency
