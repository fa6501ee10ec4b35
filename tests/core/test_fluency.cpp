// Phonemic fluency: validation in order per interface language (each of
// the seven can produce a valid word), and the measures of a run.
#include "core/fluency.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::fluency;

TEST(Fluency, ValidationPerLanguage)
{
    const struct {
        const char *language, *letter, *word, *reason;
    } cases[] = {
        {"en", "F", "fox", ""},
        {"en", "F", "Fox ", ""},
        {"en", "F", "box", "wrong_letter"},
        {"en", "F", "fa", "too_short"},
        {"en", "F", "f", "too_short"},
        {"en", "F", "fff", "no_vowels"},
        {"en", "F", "fly", ""},
        {"en", "F", "faaa", "repetition_pattern"},
        {"en", "F", "fafafa", "repetition_pattern"},
        {"en", "F", "fish-cake", ""},
        {"en", "F", "fish cake", "non_letters"},
        {"en", "F", "fish2", "non_letters"},
        {"en", "F", "faaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "too_long"},
        {"ru", "К", "кот", ""},
        {"ru", "Е", "ёж", "too_short"},
        {"ru", "Е", "ёлка", "wrong_letter"}, // е and ё are different letters
        {"ru", "К", "кот", ""},
        {"ru", "К", "kot", "wrong_letter"},
        {"es", "C", "cañón", ""},
        {"es", "C", "crtz", "no_vowels"},
        {"pt", "C", "coração", ""},
        {"de", "S", "Straße", ""},
        {"de", "S", "Süß", ""},
        {"hi", "क", "कमल", ""},
        {"hi", "क", "घर", "wrong_letter"},
        {"hi", "क", "कल", ""},
        {"hi", "क", "क", "too_short"},
        {"zh", "大", "大海", ""},
        {"zh", "大", "大", "too_short"},
        {"zh", "大", "小孩", "wrong_letter"},
        {"zh", "大", "大a", "non_letters"},
    };
    for (const auto &c : cases) {
        const auto &set = data::fluency::forLanguage(c.language);
        const Entry e = judge(QString::fromUtf8(c.word), 0, QString::fromUtf8(c.letter), set, {});
        EXPECT_EQ(e.reason, QString::fromUtf8(c.reason)) << c.language << " " << c.word;
        EXPECT_EQ(e.valid, QString::fromUtf8(c.reason).isEmpty());
    }
    // Every language offers twelve letters, and an unknown one plays English.
    for (const char *lang : {"en", "ru", "es", "pt", "de", "hi", "zh"})
        EXPECT_EQ(data::fluency::forLanguage(lang).letters.size(), 12) << lang;
    EXPECT_EQ(data::fluency::forLanguage("xx").prefix, "letter-");
    EXPECT_NE(data::fluency::forLanguage("ru").prefix, "letter-");
}

TEST(Fluency, RepetitionsAndMeasures)
{
    const auto &en = data::fluency::forLanguage("en");
    QList<Entry> entries;
    const auto add = [&](const char *w, qint64 ms) { entries.append(judge(w, ms, "F", en, entries)); };
    add("fox", 5000);
    add("box", 8000);
    add("Fox", 9000); // the same word after lower-casing: a repetition
    add("fish", 12000);
    add("fa", 15000);
    add("frog", 20000);
    add("fern", 41000);
    EXPECT_EQ(entries[2].reason, "repetition");
    const Measures m = measures(entries, 60);
    EXPECT_EQ(m.words, 4);
    EXPECT_DOUBLE_EQ(m.meanGapSeconds, 12.0);
    EXPECT_EQ(m.firstHalf, 3);
    EXPECT_EQ(m.secondHalf, 1);
    EXPECT_EQ(m.repetitions, 1);
    EXPECT_EQ(m.wrongLetter, 1);
    EXPECT_EQ(m.tooShort, 1);
    EXPECT_EQ(m.validWords, QStringList({"fox", "fish", "frog", "fern"}));
    EXPECT_DOUBLE_EQ(measures({entries[0]}, 60).meanGapSeconds, 0.0);
}
