// The translation vocabulary as a table: its topics in order with their
// sizes, the rows other games rely on, one word per concept and language
// (a quiz has exactly one right answer), dictionary forms, and how many
// words two languages share (which sets the trainer's card pools); and
// the gap-filling phrases built on it.
#include "data/cloze.h"
#include "data/vocabulary.h"
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace kelvara::data::vocabulary;

// Pins the vocabulary table and the phrases that draw on it, using exact counts and sample rows.
// The tests share no state and only read what entries(), topics(), languages() and phrasesFor()
// return. The English word is the key between the two modules: a phrase names its answer in
// English, and byEnglish() leads from there to the entry with its topic and translations. Adding
// or removing an entry therefore means changing several numbers here together.
TEST(Vocabulary, FourteenTopicsInOrderWithTheirSizes)
{
    // One size per topic, by position in topics(); they add up to 189. Entries of a topic must
    // stand together: the first topic takes rows 0 to 16, the second rows 17 to 26, and so on.
    const QList<int> sizes{17, 10, 14, 14, 17, 14, 16, 6, 14, 13, 9, 17, 20, 8};
    const auto &all = entries();
    // Stops the test here if the table is shorter, since the loop below would otherwise read past
    // its end.
    ASSERT_EQ(all.size(), 189);
    qsizetype at = 0;
    for (qsizetype t = 0; t < topics().size(); ++t)
        for (int i = 0; i < sizes[t]; ++i, ++at)
            EXPECT_EQ(all[at].topic, topics()[t]) << all[at].en.toStdString();
}

TEST(Vocabulary, TheRowsOtherGamesRelyOn)
{
    const auto &all = entries();
    ASSERT_EQ(all.size(), 189);
    // Puts all seven languages of an entry in a fixed order, so one comparison also catches two
    // columns that were swapped.
    const auto row = [](const Entry &e) { return QStringList{e.en, e.ru, e.es, e.pt, e.de, e.zh, e.hi}; };
    EXPECT_EQ(row(all.first()), (QStringList{"house", "дом", "casa", "casa", "Haus", "房子", "घर"}));
    // The first topic has 17 entries, so index 17 is the first row of the second topic.
    EXPECT_EQ(row(all[17]), (QStringList{"one", "один", "uno", "um", "eins", "一", "एक"}));
    EXPECT_EQ(row(all.last()), (QStringList{"there", "там", "allí", "lá", "dort", "那里", "वहाँ"}));
    QSet<QString> english;
    for (const Entry &e : all)
        english.insert(e.en);
    // The answers of the cloze phrases.
    for (const char *w :
         {"coffee",   "sun",       "house", "milk", "book",    "dog",     "door",   "snow", "brother", "sea",
          "to buy",   "expensive", "cold",  "moon", "morning", "to read", "fish",   "tree", "window",  "car",
          "elephant", "work",      "money", "tea",  "key",     "wind",    "school", "blue", "flower"})
        EXPECT_TRUE(english.contains(QString::fromUtf8(w))) << w;
}

TEST(Vocabulary, EachLanguageHasOneWordPerConceptInItsDictionaryForm)
{
    // The space at the end matters: Portuguese "um" is the word for "one" and must pass, while
    // "um" followed by another word is an article and must not.
    const QRegularExpression article(QStringLiteral("^(the|a|an|der|die|das|el|la|los|las|o|os|as|um|uma) "));
    const QRegularExpression han(QStringLiteral("^\\p{Han}+$"));
    // The whole word must be in the Devanagari block; spaces are let through for entries of more
    // than one word.
    const QRegularExpression devanagari(QStringLiteral("^[\\x{0900}-\\x{097F} ]+$"));
    for (const QString &lang : languages()) {
        SCOPED_TRACE(lang.toStdString());
        // Started afresh for each language, because the same spelling may occur in two languages,
        // such as "casa" in Spanish and Portuguese, but not twice in one.
        QSet<QString> seen;
        for (const Entry &e : entries()) {
            const QString w = e.word(lang);
            SCOPED_TRACE(w.toStdString());
            ASSERT_FALSE(w.trimmed().isEmpty());
            EXPECT_EQ(w, w.trimmed());
            EXPECT_FALSE(seen.contains(w)) << "twice";
            seen.insert(w);
            // Chinese and Hindi have no upper and lower case, so their script is checked instead.
            // German is exempt because its nouns are capitalised, as in "Haus"; words of the other
            // languages must be in lower case.
            if (lang == QLatin1String("zh"))
                EXPECT_TRUE(han.match(w).hasMatch());
            else if (lang == QLatin1String("hi"))
                EXPECT_TRUE(devanagari.match(w).hasMatch());
            else if (lang != QLatin1String("de"))
                EXPECT_EQ(w, w.toLower());
            EXPECT_FALSE(article.match(w).hasMatch()) << "an article";
        }
        EXPECT_EQ(seen.size(), 189);
    }
    for (const Entry &e : entries()) {
        // English verbs keep their "to" as part of the dictionary form, although articles are not
        // allowed.
        if (e.topic == QLatin1String("verbs"))
            EXPECT_TRUE(e.en.startsWith(QLatin1String("to "))) << e.en.toStdString();
        // A further topic must be one of the known topics and must not repeat the entry's own.
        for (const QString &t : e.alsoTopics) {
            EXPECT_TRUE(topics().contains(t)) << t.toStdString();
            EXPECT_NE(t, e.topic);
        }
    }
}

TEST(Vocabulary, LanguagesShareAsManyWordsAsTheCardPoolsAllow)
{
    // A pair's built-in cards: the entries whose two words differ.
    const auto differing = [](const QString &a, const QString &b) {
        // Each comparison adds 1 when the spellings differ and 0 when they are equal. "casa" is
        // both Spanish and Portuguese, so that entry is not counted for the pair.
        int n = 0;
        for (const Entry &e : entries())
            n += e.word(a) != e.word(b);
        return n;
    };
    // Of 189 entries, English and Spanish share 2 spellings, Russian and English none, and Spanish
    // and Portuguese 60. Correcting a single translation can shift these numbers.
    EXPECT_EQ(differing("en", "es"), 187);
    EXPECT_EQ(differing("ru", "en"), 189);
    EXPECT_EQ(differing("es", "pt"), 129);
    EXPECT_TRUE(Entry().word("fr").isEmpty());
}

TEST(ClozePhrases, SixteenPerLanguageEachWithOneGapAndEnoughWrongWords)
{
    using kelvara::data::cloze::phrasesFor;
    // The same 29 words that TheRowsOtherGamesRelyOn looks up in the table, so a new answer
    // belongs in both lists. Each language uses 16 of them.
    const QStringList answers{"coffee",  "sun",  "house",  "milk",      "book",     "dog",  "door",    "snow",
                              "brother", "sea",  "to buy", "expensive", "cold",     "moon", "morning", "to read",
                              "fish",    "tree", "window", "car",       "elephant", "work", "money",   "tea",
                              "key",     "wind", "school", "blue",      "flower"};
    for (const QString &lang : languages()) {
        SCOPED_TRACE(lang.toStdString());
        const auto phrases = phrasesFor(lang);
        ASSERT_EQ(phrases.size(), 16);
        QSet<QString> used;
        for (const auto &p : phrases) {
            SCOPED_TRACE(p.text.toStdString());
            EXPECT_EQ(p.text.count(QStringLiteral("___")), 1);
            // Finds stray underscores outside the gap, which counting the three-character gap
            // alone would miss.
            EXPECT_EQ(p.text.count(u'_'), 3);
            EXPECT_TRUE(answers.contains(p.answerEn));
            EXPECT_FALSE(used.contains(p.answerEn)) << "an answer twice";
            used.insert(p.answerEn);
            const Entry *answer = byEnglish(p.answerEn);
            // byEnglish() gives a null pointer for a word it does not know, so this must hold
            // before the entry is read below.
            ASSERT_TRUE(answer);
            // The sentence does not show its own answer (as a word; Chinese
            // has no spaces between words).
            const QString word = QRegularExpression::escape(answer->word(lang));
            // Other languages need a character that is not part of a word, or an end of the text,
            // on both sides, so "sun" is not found inside "sunny". The Unicode option makes \w
            // cover Cyrillic and accented letters; without it they would count as gaps between
            // words.
            const QRegularExpression shown(
                lang == QLatin1String("zh") ? word : QStringLiteral("(^|[^\\w])%1($|[^\\w])").arg(word),
                QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
            EXPECT_FALSE(shown.match(p.text).hasMatch());
            // Wrong choices come from the answer's own topic, leaving out the answer and the words
            // that would fit the gap too.
            int wrong = 0;
            for (const Entry &e : entries())
                wrong += e.topic == answer->topic && e.en != p.answerEn && !p.alsoFits.contains(e.en);
            EXPECT_GE(wrong, 3) << "too few wrong words of the topic";
            // These words are kept out of the wrong choices because they would be right as well. A
            // misspelt one or one from another topic would exclude nothing, so both are checked.
            for (const QString &w : p.alsoFits) {
                const Entry *fits = byEnglish(w);
                ASSERT_TRUE(fits) << w.toStdString();
                EXPECT_EQ(fits->topic, answer->topic) << w.toStdString();
                EXPECT_NE(w, p.answerEn);
            }
        }
    }
    // Finds the phrase by its exact text and compares the answer; a text that no phrase has gives
    // false, so a reworded sentence fails here too.
    const auto has = [](const char *lang, const char *text, const char *answer) {
        for (const auto &p : kelvara::data::cloze::phrasesFor(QString::fromLatin1(lang)))
            if (p.text == QString::fromUtf8(text))
                return p.answerEn == QString::fromUtf8(answer);
        return false;
    };
    EXPECT_TRUE(has("en", "I drink ___ every morning.", "coffee"));
    EXPECT_TRUE(has("en", "The ___ is shining in the sky.", "sun"));
    EXPECT_TRUE(has("en", "I want ___ a new car.", "to buy"));
    EXPECT_TRUE(has("es", "Por la mañana bebo ___.", "coffee"));
    EXPECT_TRUE(has("de", "Die Katze trinkt ___.", "milk"));
    // An unknown language gives an empty list and not the phrases of some other language.
    EXPECT_TRUE(phrasesFor("fr").isEmpty());
}
