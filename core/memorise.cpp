/*
 * Builds the study material of the memory games by shuffling or drawing from the random source
 * passed in, then judges the reconstruction. Callers hand the built pairs or items to reset(),
 * which keeps the study order beside a shuffled copy, and the select and pick calls compare the
 * two. Indexes are checked first, and an ignored one changes neither the selection nor the error
 * count.
 */
#include "memorise.h"
#include "data/vocabulary.h"

namespace kelvara::memorise {

QList<Pair> randomPairs(const QStringList &words, int count, RandomSource &random)
{
    QStringList shuffled = words;
    random.shuffle(shuffled);
    QList<Pair> out;
    // 2k + 1 is the second word's index, so an odd word is left over: 7 words give at most 3
    // pairs.
    for (int k = 0; k < count && 2 * k + 1 < shuffled.size(); ++k)
        out.append({k, shuffled[2 * k], shuffled[2 * k + 1]});
    return out;
}

QList<Pair> translationPairs(const QString &base, const QString &target, int count, RandomSource &random)
{
    QList<const data::vocabulary::Entry *> entries;
    for (const auto &e : data::vocabulary::entries())
        entries.append(&e);
    random.shuffle(entries);
    QList<Pair> out;
    for (int k = 0; k < count && k < entries.size(); ++k) {
        const auto *e = entries[k];
        const auto word = [e](const QString &language) {
            const QString w = e->word(language);
            return w.isEmpty() ? e->en : w;
        };
        out.append({k, word(base), word(target)});
    }
    return out;
}

QStringList wordItems(const QStringList &words, int count, RandomSource &random)
{
    QStringList shuffled = words;
    random.shuffle(shuffled);
    return shuffled.mid(0, std::max(0, count));
}

QStringList numberItems(int count, RandomSource &random)
{
    QStringList out;
    // Ninety numbers exist; never ask for more.
    count = std::clamp(count, 0, 90);
    // Counts repeats over the whole draw, so once past 1000 each further repeat goes straight to
    // the scan. The scan wraps from 99 to 10 and ends because fewer than 90 numbers are taken.
    int repeats = 0;
    while (out.size() < count) {
        // U = 0.5 gives 45 + 10 = 55; the remainder keeps a U of 1.0 in range, as 10.
        int n = int(90 * random.next()) % 90 + 10;
        // A source that keeps repeating itself (a scripted one) must not
        // hang the game: after many repeats the next free number is taken.
        if (out.contains(QString::number(n)) && ++repeats > 1000)
            while (out.contains(QString::number(n)))
                n = n == 99 ? 10 : n + 1;
        if (!out.contains(QString::number(n)))
            out.append(QString::number(n));
    }
    return out;
}

void PairsCheck::reset(const QList<Pair> &pairs, RandomSource &random)
{
    m_pairs = pairs;
    m_rights = pairs;
    random.shuffle(m_rights);
    // Indexed by pair id, so ids must run from 0 to size - 1 in list order, as both builders
    // number them.
    m_matched = QList<bool>(pairs.size(), false);
    m_left = m_right = -1;
    m_errors = 0;
}

PairsCheck::Outcome PairsCheck::selectLeft(int pair)
{
    if (pair < 0 || pair >= m_pairs.size() || m_matched[pair])
        return Outcome::Ignored;
    m_left = pair;
    return judge();
}

PairsCheck::Outcome PairsCheck::selectRight(int index)
{
    if (index < 0 || index >= m_rights.size() || m_matched[m_rights[index].id])
        return Outcome::Ignored;
    m_right = index;
    return judge();
}

PairsCheck::Outcome PairsCheck::judge()
{
    if (m_left < 0 || m_right < 0)
        return Outcome::Selected;
    // Compares the words, not the ids, so equal right words are judged alike.
    const bool right = m_pairs[m_left].right == m_rights[m_right].right;
    if (right)
        m_matched[m_left] = true;
    else
        ++m_errors;
    m_left = m_right = -1;
    return right ? Outcome::Matched : Outcome::Wrong;
}

void OrderCheck::reset(const QStringList &items, RandomSource &random)
{
    m_items = items;
    m_shuffled = items;
    random.shuffle(m_shuffled);
    m_picks.clear();
    m_errors = 0;
}

OrderCheck::Outcome OrderCheck::pick(int index)
{
    // done() also keeps the read of m_items below from going past its end.
    if (index < 0 || index >= m_shuffled.size() || m_picks.contains(index) || done())
        return Outcome::Ignored;
    if (m_shuffled[index] != m_items[m_picks.size()]) {
        // The wrong pick is not stored, so the same position is asked for again.
        ++m_errors;
        return Outcome::Wrong;
    }
    m_picks.append(index);
    return Outcome::Right;
}

int OrderCheck::pickNumber(int index) const { return int(m_picks.indexOf(index)) + 1; }

} // namespace kelvara::memorise
