// The lexical decision word generator: real words are the vocabulary's,
// pseudowords change one or two letters within their class (case kept),
// one Hindi consonant or one character of a Chinese word, and are never
// real words, checked against the spelling dictionaries themselves.
#include "core/wordgenerator.h"
#include "data/lexicon.h"
#include "data/vocabulary.h"
#include "support/virtualtime.h"
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvara;

namespace {

// Runs the word generator over seven languages with seeded random numbers, so a failure repeats on
// every run. The first test takes alter() letter by letter and compares each result with the word
// it came from. The next ones look at whole lists of fakes and real words, checked against the
// vocabulary and the built-in list behind isRealWord(). The last gathers thousands of fakes and
// has them judged by word lists and hunspell dictionaries installed on the machine, so it fails
// where those are missing.
const QStringList kLanguages{"en", "es", "pt", "de", "ru", "hi", "zh"};

// Everything is put in lower case because German nouns are capitalised, so a word must be put in
// lower case too before it is looked up here.
QSet<QString> vocabularyLower(const QString &language)
{
    QSet<QString> out;
    for (const auto &e : data::vocabulary::entries())
        out.insert(e.word(language).toLower());
    return out;
}

// The letter classes, as a player of the language would sort them.
QString classOf(const QString &language, QChar c)
{
    // The first string of a language holds its vowels, the second its consonants. A letter in
    // neither, such as English "q" or "x", has no class and must stay unchanged. Hindi has no
    // vowels listed, so only its consonants may change, and Chinese is not in the table at all.
    static const QHash<QString, QStringList> classes{
        {"en", {"aeiou", "bcdfghklmnprstvz"}},
        {"es", {QString::fromUtf8("aeiouáéíóú"), "bcdfghlmnprstvz"}},
        {"pt", {QString::fromUtf8("aeiouáâãéêíóôõú"), "bcdfglmnprstvz"}},
        {"de", {QString::fromUtf8("aeiouäöü"), "bdfghklmnprstwz"}},
        {"ru", {QString::fromUtf8("аеёиоуыэюя"), QString::fromUtf8("бвгдклмнпрстфхш")}},
        {"hi", {QString(), QString::fromUtf8("कखगघचछजझटठडढणतथदधनपफबभमयरलवशषसह")}},
    };
    const QStringList cls = classes.value(language);
    for (int k = 0; k < cls.size(); ++k)
        if (cls[k].contains(c.toLower()))
            return k == 0 ? "vowel" : "consonant";
    return {};
}

} // namespace

TEST(WordGenerator, ChangesStayWithinTheirClassAndKeepCase)
{
    for (const QString &lang : kLanguages) {
        const int maxChanges = lang == "hi" || lang == "zh" ? 1 : 2;
        test::SeededRandom random(7);
        for (const auto &e : data::vocabulary::entries()) {
            const QString base = e.word(lang);
            // alter() chooses at random, so each word is tried several times to reach different
            // positions and letters.
            for (int k = 0; k < 5; ++k) {
                const QString w = wordgen::alter(lang, base, random);
                // The lengths must agree before the loop, which reads both words at the same
                // index.
                ASSERT_EQ(w.size(), base.size()) << qPrintable(base);
                int changes = 0;
                for (int i = 0; i < w.size(); ++i) {
                    if (w[i] == base[i])
                        continue;
                    ++changes;
                    // Chinese characters have no vowel or consonant class, so for them only the
                    // number of changes is checked.
                    if (lang == "zh")
                        continue;
                    // Must be checked apart from the next line: two letters without a class would
                    // both give an empty string there and pass as equal.
                    EXPECT_FALSE(classOf(lang, base[i]).isEmpty()) << qPrintable(base + " → " + w);
                    EXPECT_EQ(classOf(lang, w[i]), classOf(lang, base[i])) << qPrintable(base + " → " + w);
                    // Keeps the capital of a German noun: the H of "Haus" may become another
                    // consonant, but only a capital one.
                    EXPECT_EQ(w[i].isUpper(), base[i].isUpper()) << qPrintable(base + " → " + w);
                }
                EXPECT_LE(changes, maxChanges) << qPrintable(base + " → " + w);
                // Only longer words may have two letters changed.
                if (changes == 2)
                    EXPECT_GT(base.size(), 5) << qPrintable(base + " → " + w);
            }
        }
    }
}

TEST(WordGenerator, ListsAreDistinctAndNeverHoldARealWord)
{
    for (const QString &lang : kLanguages) {
        const QSet<QString> vocabulary = vocabularyLower(lang);
        // 200 seeds of 20 fakes give 4,000 per language, enough to meet combinations that a single
        // run would rarely show.
        for (quint32 seed = 1; seed <= 200; ++seed) {
            test::SeededRandom random(seed);
            const QStringList fakes = wordgen::generatePseudowords(lang, 20, random);
            ASSERT_EQ(fakes.size(), 20) << qPrintable(lang);
            // A set drops duplicates, so 20 entries left means that all 20 words were different.
            EXPECT_EQ(QSet<QString>(fakes.begin(), fakes.end()).size(), 20);
            for (const QString &w : fakes) {
                EXPECT_FALSE(vocabulary.contains(w.toLower())) << qPrintable(lang + ": " + w);
                EXPECT_FALSE(data::lexicon::isRealWord(lang, w.toLower())) << qPrintable(lang + ": " + w);
                // Chinese fakes come from words of two or more characters.
                if (lang == "zh")
                    EXPECT_GE(w.size(), 2) << qPrintable(w);
            }
            const QStringList real = wordgen::sampleRealWords(lang, 20, random);
            EXPECT_EQ(QSet<QString>(real.begin(), real.end()).size(), 20);
            for (const QString &w : real)
                EXPECT_TRUE(vocabulary.contains(w.toLower())) << qPrintable(w);
        }
    }
    // The known real neighbours of vocabulary words are on the list.
    EXPECT_TRUE(data::lexicon::isRealWord("en", "dig"));
    // It differs from the vocabulary's "дом" by one vowel, so alter() could produce it. Such real
    // neighbours have to be on the list, or they would be shown as fakes.
    EXPECT_TRUE(data::lexicon::isRealWord("ru", QString::fromUtf8("дым")));
    // The counterpart: a string that is no word must not be reported as real, or the generator
    // would throw away good fakes.
    EXPECT_FALSE(data::lexicon::isRealWord("ru", QString::fromUtf8("дзм")));
}

TEST(WordGenerator, SampleIsShortWhenTheVocabularyIsAndUnknownLanguagesGiveNothing)
{
    test::SeededRandom random(3);
    // Asking for more than there is returns each word once, with no repeats to fill up the number.
    EXPECT_EQ(wordgen::sampleRealWords("en", 1000, random).size(), vocabularyLower("en").size());
    EXPECT_TRUE(wordgen::sampleRealWords("xx", 10, random).isEmpty());
    EXPECT_TRUE(wordgen::generatePseudowords("xx", 10, random).isEmpty());
}

namespace {

// The strings a spelling dictionary rejects, by the same tools the word
// list was built with (tools/build_lexicon.py).
QSet<QString> acceptedByDictionary(const QString &language, const QStringList &words)
{
    // Holds single tokens, not whole entries. Words are split at their spaces, so the caller has
    // to put the verdicts of the parts together again.
    QSet<QString> accepted;
    QSet<QString> tokens;
    for (const QString &w : words)
        for (const QString &t : w.split(' ', Qt::SkipEmptyParts))
            tokens.insert(t);
    // English and Chinese are looked up in plain word files, the other languages go through
    // hunspell. English ignores case on both sides of the comparison.
    if (language == "en" || language == "zh") {
        QFile f(language == "en" ? "/usr/share/dict/american-english" : "/usr/share/rime-data/pinyin_simp.dict.yaml");
        // An ASSERT cannot be used in a function that returns a value, so a missing file is
        // recorded as a failure and the function goes on.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << "missing word list " << qPrintable(f.fileName());
        QSet<QString> known;
        for (const QByteArray &line : f.readAll().split('\n')) {
            const QString w = QString::fromUtf8(line.split('\t').first()).trimmed();
            known.insert(language == "en" ? w.toLower() : w);
        }
        for (const QString &t : tokens)
            if (known.contains(language == "en" ? t.toLower() : t))
                accepted.insert(t);
        return accepted;
    }
    // Portuguese has two dictionaries. Each adds to the same set, so a word known to either counts
    // as real.
    static const QHash<QString, QStringList> dictionaries{
        {"es", {"es_ES"}}, {"pt", {"pt_PT", "pt_BR"}}, {"de", {"de_DE"}}, {"ru", {"ru_RU"}}, {"hi", {"hi_IN"}}};
    // d is a copy because the Hindi branch replaces it with the path of its own patched
    // dictionary.
    for (QString d : dictionaries.value(language)) {
        QTemporaryDir dir;
        if (d == "hi_IN") {
            // hunspell splits Hindi words at vowel signs unless told they
            // belong to words.
            QFile aff("/usr/share/hunspell/hi_IN.aff");
            EXPECT_TRUE(aff.open(QIODevice::ReadOnly));
            QFile out(dir.filePath("hi_IN.aff"));
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(aff.readAll() + "\nWORDCHARS "
                      + QString::fromUtf8("\u093c\u093e\u093f\u0940\u0941\u0942\u0943\u0944\u0945\u0947\u0948\u0949"
                                          "\u094b\u094c\u094d\u0901\u0902\u0903\u0962\u0963")
                            .toUtf8()
                      + "\n");
            out.close();
            // hunspell expects the .aff and .dic files side by side under one base name. Only the
            // first is changed, so a link is enough for the second.
            QFile::link("/usr/share/hunspell/hi_IN.dic", dir.filePath("hi_IN.dic"));
            d = dir.filePath("hi_IN");
        }
        QProcess p;
        // With -l hunspell prints only the words it does not know, so the accepted ones are found
        // as those missing from its output.
        p.start("hunspell", {"-i", "UTF-8", "-d", d, "-l"});
        EXPECT_TRUE(p.waitForStarted()) << "hunspell is missing";
        QStringList list(tokens.begin(), tokens.end());
        p.write((list.join('\n') + '\n').toUtf8());
        // hunspell reads until its input ends; if the channel stayed open, it would not finish and
        // the wait below would run into its limit.
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(60000));
        // The split leaves an empty string after the last line break, which does no harm because
        // no token is empty.
        const QStringList rejected = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
        const QSet<QString> rejectedSet(rejected.begin(), rejected.end());
        for (const QString &t : std::as_const(tokens))
            if (!rejectedSet.contains(t))
                accepted.insert(t);
    }
    return accepted;
}

} // namespace

TEST(WordGenerator, NoPseudowordIsAWordOfTheSpellingDictionaries)
{
    // Many runs' worth of fakes per language, each checked by the
    // dictionary: the word list must cover all the generator reaches.
    for (const QString &lang : kLanguages) {
        QSet<QString> all;
        for (quint32 seed = 1; seed <= 300; ++seed) {
            // The factor gives seeds outside the 1 to 200 used above, so this test sees other
            // draws. The largest, 300 times 7919, is 2,375,700 and fits easily.
            test::SeededRandom random(seed * 7919u);
            for (const QString &w : wordgen::generatePseudowords(lang, 20, random))
                all.insert(w);
        }
        const QStringList words(all.begin(), all.end());
        // All fakes of a language go in one batch, so hunspell starts once per dictionary and not
        // once per word.
        const QSet<QString> accepted = acceptedByDictionary(lang, words);
        for (const QString &w : words) {
            const QStringList tokens = w.split(' ', Qt::SkipEmptyParts);
            // An entry of several words is real only if all its parts are. In an altered "to read"
            // the "to" is still accepted, but an unknown second part makes the whole a proper
            // fake.
            const bool real =
                std::all_of(tokens.begin(), tokens.end(), [&](const QString &t) { return accepted.contains(t); });
            EXPECT_FALSE(real) << qPrintable(lang + ": " + w);
        }
    }
}
