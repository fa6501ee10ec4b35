#pragma once
// The scheme word pairs and mnemonics share: a study phase on a running
// clock, a check button that stops it, and a reconstruction without a
// clock in which every wrong choice costs 15 seconds.
#include "seams.h"
#include <QStringList>

namespace kelvara::memorise {

constexpr int kPenaltySeconds = 15;

// Study seconds plus the penalty of the errors.
inline double totalSeconds(double studySeconds, int errors) { return studySeconds + kPenaltySeconds * errors; }

struct Pair {
    int id = 0; // its position in the study list
    QString left, right;
};

// Random pairs: the word list shuffled, pair k taking words 2k and 2k + 1
// (as many pairs as the list has words for).
QList<Pair> randomPairs(const QStringList &words, int count, RandomSource &random);
// Translation pairs: the vocabulary shuffled, pair k being entry k in the
// base language and in the target language (English where it lacks one).
QList<Pair> translationPairs(const QString &base, const QString &target, int count, RandomSource &random);
// The first n of the word list shuffled.
QStringList wordItems(const QStringList &words, int count, RandomSource &random);
// n distinct two-digit numbers, floor(90 U) + 10, in draw order.
QStringList numberItems(int count, RandomSource &random);

// The reconstruction of word pairs: the left words in study order, the
// right words shuffled; one of each selected judges the pair.
class PairsCheck {
public:
    enum class Outcome { Ignored, Selected, Matched, Wrong };
    void reset(const QList<Pair> &pairs, RandomSource &random);
    Outcome selectLeft(int pair);
    Outcome selectRight(int index);

    const QList<Pair> &pairs() const { return m_pairs; }
    // The right words in their shuffled order, each with its pair's id.
    const QList<Pair> &rights() const { return m_rights; }
    int selectedLeft() const { return m_left; }
    int selectedRight() const { return m_right; }
    bool isMatched(int pairId) const { return m_matched.value(pairId); }
    int matched() const { return int(m_matched.count(true)); }
    int errors() const { return m_errors; }
    bool done() const { return !m_pairs.isEmpty() && matched() == m_pairs.size(); }

private:
    Outcome judge();
    QList<Pair> m_pairs, m_rights;
    QList<bool> m_matched;
    int m_left = -1, m_right = -1;
    int m_errors = 0;
};

// The reconstruction of an ordered list: the items shuffled, picked in
// the order of study.
class OrderCheck {
public:
    enum class Outcome { Ignored, Right, Wrong };
    void reset(const QStringList &items, RandomSource &random);
    Outcome pick(int index);

    const QStringList &shuffled() const { return m_shuffled; }
    // The pick number (1-based) of a shuffled item, 0 when not picked.
    int pickNumber(int index) const;
    int picked() const { return int(m_picks.size()); }
    int errors() const { return m_errors; }
    bool done() const { return !m_items.isEmpty() && m_picks.size() == m_items.size(); }

private:
    QStringList m_items, m_shuffled;
    QList<int> m_picks;
    int m_errors = 0;
};

} // namespace kelvara::memorise
