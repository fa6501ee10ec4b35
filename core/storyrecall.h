#pragma once
// Story recall's scoring: free text against a story's keywords (a keyword
// is recalled when a word of the text begins with its first five
// characters, or with the whole of a shorter keyword), the measures of the
// two recalls, and the arithmetic of the distractors. QtCore only.
#include "seams.h"
#include <QStringList>

namespace kelvara::story {

// The words of a recall: lower case, split at white space and , ; . ! ?
QStringList recallWords(const QString &text);
// How many distinct keywords (compared lower-cased) the text recalls.
int recalledCount(const QString &text, const QStringList &keywords);

struct Measures {
    double immediatePct = 0, delayedPct = 0, retention = 0; // rounded to 3 decimals
};
Measures measures(int keywords, int immediate, int delayed);

struct Problem {
    int a = 0, b = 0;
    QChar op; // '+' or '-'
    int answer() const { return op == u'+' ? a + b : a - b; }
};
// a and b in 1…19, + or − with even odds.
Problem problem(RandomSource &random);
// A typed answer is right when it is the result of the operation shown.
bool isRight(const Problem &p, const QString &typed);

} // namespace kelvara::story
