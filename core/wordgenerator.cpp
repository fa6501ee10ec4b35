/*
 * Makes pseudowords by trial: generatePseudowords() draws a vocabulary word, alter() changes it by
 * the scheme of its language, and the result is kept only if it is new and not a real word. Real
 * words come from the same vocabulary by a shuffle. Randomness enters only through the
 * RandomSource passed in, so the order and number of draws decide what a given source produces.
 */
#include "wordgenerator.h"
#include "data/lexicon.h"
#include "data/vocabulary.h"
#include <QHash>
#include <QSet>

namespace kelvara::wordgen {

namespace {

struct Classes {
    QString vowels, consonants;
};

// The letter classes of the alphabetic languages (tools/build_lexicon.py
// lists the same ones).
const QHash<QString, Classes> &alphabets()
{
    // Both classes are lower case, so a letter must be lowered before it is looked up. Letters in
    // neither class, such as j, q, w, x and y in English, are never changed and never put in.
    static const QHash<QString, Classes> table{
        {QStringLiteral("en"), {QStringLiteral("aeiou"), QStringLiteral("bcdfghklmnprstvz")}},
        {QStringLiteral("es"),
         {QStringLiteral("aeiou\u00e1\u00e9\u00ed\u00f3\u00fa"), QStringLiteral("bcdfghlmnprstvz")}},
        {QStringLiteral("pt"),
         {QStringLiteral("aeiou\u00e1\u00e2\u00e3\u00e9\u00ea\u00ed\u00f3\u00f4\u00f5\u00fa"),
          QStringLiteral("bcdfglmnprstvz")}},
        {QStringLiteral("de"), {QStringLiteral("aeiou\u00e4\u00f6\u00fc"), QStringLiteral("bdfghklmnprstwz")}},
        {QStringLiteral("ru"),
         {QStringLiteral("\u0430\u0435\u0451\u0438\u043e\u0443\u044b\u044d\u044e\u044f"),
          QStringLiteral(
              "\u0431\u0432\u0433\u0434\u043a\u043b\u043c\u043d\u043f\u0440\u0441\u0442\u0444\u0445\u0448")}},
    };
    return table;
}

const QString &hindiConsonants()
{
    static const QString s = QStringLiteral("\u0915\u0916\u0917\u0918\u091a\u091b\u091c\u091d\u091f\u0920\u0921\u0922"
                                            "\u0923\u0924\u0925\u0926\u0927\u0928\u092a\u092b\u092c\u092d\u092e\u092f"
                                            "\u0930\u0932\u0935\u0936\u0937\u0938\u0939");
    return s;
}

// How a language's words are changed: letters of two classes, one Hindi
// consonant, or one Chinese character.
enum class Scheme { Letters, Consonant, Character };
// A language missing from this table counts as Letters, even one for which alphabets() has no
// classes; alter() deals with that case.
Scheme schemeOf(const QString &language)
{
    static const QHash<QString, Scheme> table{{QStringLiteral("hi"), Scheme::Consonant},
                                              {QStringLiteral("zh"), Scheme::Character}};
    return table.value(language, Scheme::Letters);
}

QStringList vocabularyWords(const QString &language)
{
    QStringList out;
    // Several entries can share one word in a language. It is listed once, at its first place, so
    // it gets no extra weight in later draws.
    QSet<QString> seen;
    for (const auto &e : data::vocabulary::entries()) {
        const QString w = e.word(language);
        if (!w.isEmpty() && !seen.contains(w)) {
            seen.insert(w);
            out.append(w);
        }
    }
    return out;
}

// The Chinese replacement pool: every character of the Chinese words.
const QString &chinesePool()
{
    // Built on the first call and kept. A character has one place in the pool however many words
    // use it.
    static const QString pool = [] {
        QString s;
        QSet<QChar> seen;
        for (const QString &w : vocabularyWords(QStringLiteral("zh")))
            for (QChar c : w)
                if (!seen.contains(c)) {
                    seen.insert(c);
                    s.append(c);
                }
        return s;
    }();
    return pool;
}

// A draw from the pool, up to ten times until it differs from the current.
QChar redraw(const QString &pool, QChar current, RandomSource &random)
{
    QChar c = current;
    // The limit ends the loop even if the pool holds nothing but the current character, so the
    // result can equal the input and callers must allow for that. The pool must not be empty,
    // since an index is drawn from its size.
    for (int i = 0; i < 10 && c == current; ++i)
        c = pool[random.index(int(pool.size()))];
    return c;
}

} // namespace

QStringList sampleRealWords(const QString &language, int n, RandomSource &random)
{
    QStringList words = vocabularyWords(language);
    random.shuffle(words);
    // mid() takes a negative length to mean the whole rest of the list, so a negative n is raised
    // to 0 to give an empty list.
    return words.mid(0, std::max(0, n));
}

QString alter(const QString &language, const QString &word, RandomSource &random)
{
    QString out = word;
    if (schemeOf(language) == Scheme::Character) {
        if (!out.isEmpty() && !chinesePool().isEmpty()) {
            const int at = random.index(int(out.size()));
            out[at] = redraw(chinesePool(), out[at], random);
        }
        return out;
    }
    if (schemeOf(language) == Scheme::Consonant) {
        // Only positions holding a listed consonant are collected, so vowel signs and other marks
        // stay where they are.
        QList<int> at;
        for (int i = 0; i < out.size(); ++i)
            if (hindiConsonants().contains(out[i]))
                at.append(i);
        if (!at.isEmpty()) {
            const int i = at[random.index(int(at.size()))];
            out[i] = redraw(hindiConsonants(), out[i], random);
        }
        return out;
    }
    const auto cls = alphabets().constFind(language);
    // Without letter classes the word comes back as it was. generatePseudowords() then finds each
    // candidate in the vocabulary and ends with an empty list.
    if (cls == alphabets().constEnd())
        return out;
    QList<int> candidates;
    for (int i = 0; i < out.size(); ++i) {
        const QChar lower = out[i].toLower();
        if (cls->vowels.contains(lower) || cls->consonants.contains(lower))
            candidates.append(i);
    }
    if (candidates.isEmpty())
        return out;
    // Words of six or more letters get two changes when the draw is below 0.5. For shorter words
    // the test stops at the length and uses up no random number.
    const int changes = out.size() > 5 && random.next() < 0.5 ? 2 : 1;
    for (int k = 0; k < changes && !candidates.isEmpty(); ++k) {
        // Taking the position out of the list makes a second change fall on a different letter;
        // otherwise it could undo the first.
        const int i = candidates.takeAt(random.index(int(candidates.size())));
        const QChar lower = out[i].toLower();
        // The class is found and the draw made in lower case, then the case is put back: in German
        // "Tisch" the T is looked up as t, may draw k, and gives "Kisch".
        const QString &pool = cls->vowels.contains(lower) ? cls->vowels : cls->consonants;
        const QChar replaced = redraw(pool, lower, random);
        out[i] = out[i].isUpper() ? replaced.toUpper() : replaced;
    }
    return out;
}

QStringList generatePseudowords(const QString &language, int n, RandomSource &random, int *rejectedAsReal)
{
    QStringList base;
    QSet<QString> vocabulary;
    for (const QString &w : vocabularyWords(language)) {
        vocabulary.insert(w.toLower());
        // One-character Chinese words are not used as a base, but they stay in the vocabulary set
        // that candidates are checked against.
        if (schemeOf(language) != Scheme::Character || w.size() >= 2)
            base.append(w);
    }
    QStringList out;
    if (base.isEmpty())
        return out;
    // The limit keeps a small or crowded vocabulary from looping forever: n = 10 allows 400
    // attempts, after which a shorter list is returned. With n of 0 or less the loop never starts.
    for (int attempt = 0; attempt < 40 * n && out.size() < n; ++attempt) {
        const QString candidate = alter(language, base[random.index(int(base.size()))], random);
        const QString lower = candidate.toLower();
        // These tests come before the lexicon so that unchanged words, vocabulary words and
        // repeats do not add to rejectedAsReal.
        if (candidate.isEmpty() || vocabulary.contains(lower) || out.contains(candidate))
            continue;
        if (data::lexicon::isRealWord(language, lower)) {
            if (rejectedAsReal)
                ++*rejectedAsReal;
            continue;
        }
        out.append(candidate);
    }
    return out;
}

} // namespace kelvara::wordgen
