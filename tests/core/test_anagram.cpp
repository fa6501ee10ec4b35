// Anagrams: the word lists (sizes, dictionary words, no two anagrams of
// one length, clues that do not give the word away), the merged pool and
// its themes, and the play's rules (repeated letters, hints, clear, typed
// letters, input during the pause).
#include "core/anagram.h"
#include "data/anagrams.h"
#include "data/vocabulary.h"
#include "support/virtualtime.h"
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::anagram;

namespace {

QString sorted(QString w)
{
    w = w.toLower();
    std::sort(w.begin(), w.end());
    return w;
}

// The words a spelling dictionary does not know.
QStringList unknownWords(const QString &language, const QStringList &words)
{
    if (language == "en") {
        QFile f("/usr/share/dict/american-english");
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << "wamerican is missing";
        const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
        const QSet<QString> known(lines.begin(), lines.end());
        QStringList out;
        for (const QString &w : words)
            if (!known.contains(w))
                out.append(w);
        return out;
    }
    QProcess p;
    p.start("hunspell", {"-i", "UTF-8", "-d", "ru_RU", "-l"});
    EXPECT_TRUE(p.waitForStarted()) << "hunspell is missing";
    p.write((words.join('\n') + '\n').toUtf8());
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

TEST(AnagramLists, SizesWordsAndClues)
{
    const QHash<QString, QList<QList<int>>> sizes{
        {"ru", {{202, 216, 287, 249, 199, 146}, {104, 116, 83, 97, 93, 56}}},
        {"en", {{44, 58, 54, 23, 19, 18}, {111, 94, 85, 95, 55, 49}}},
    };
    const QStringList themeNames = themes().mid(1);
    for (const QString &lang : {QString("ru"), QString("en")}) {
        QStringList all;
        for (int n = 4; n <= 9; ++n) {
            const QList<data::anagrams::Entry> base = data::anagrams::base(lang, n);
            const QList<data::anagrams::Entry> themed = data::anagrams::themed(lang, n);
            EXPECT_EQ(base.size(), sizes[lang][0][n - 4]) << qPrintable(lang) << n;
            EXPECT_EQ(themed.size(), sizes[lang][1][n - 4]) << qPrintable(lang) << n;
            QHash<QString, QString> byLetters;
            int withTheme = 0;
            for (const auto &e : base + themed) {
                SCOPED_TRACE(e.word.toStdString());
                all.append(e.word);
                EXPECT_EQ(e.word.size(), n);
                EXPECT_EQ(e.word, e.word.toLower());
                EXPECT_TRUE(std::all_of(e.word.begin(), e.word.end(), [](QChar c) { return c.isLetter(); }));
                // No two words of a length share their letters.
                const QString key = sorted(e.word);
                EXPECT_FALSE(byLetters.contains(key)) << "anagram of " << byLetters.value(key).toStdString();
                byLetters.insert(key, e.word);
                // The clue names neither the word nor its root.
                EXPECT_FALSE(e.hint.isEmpty());
                const QString root = e.word.left(std::min(int(e.word.size()) - 1, 4));
                for (const QString &token : e.hint.toLower().split(QRegularExpression("[^\\w]+"), Qt::SkipEmptyParts))
                    EXPECT_FALSE(token.startsWith(root)) << e.hint.toStdString();
                if (!e.theme.isEmpty()) {
                    EXPECT_TRUE(themeNames.contains(e.theme)) << e.theme.toStdString();
                    ++withTheme;
                }
            }
            // About a quarter of the themed entries carry a theme.
            EXPECT_GE(withTheme * 5, themed.size()) << qPrintable(lang) << n;
            EXPECT_LE(withTheme * 3, themed.size()) << qPrintable(lang) << n;
            // Vocabulary words of the length are not anagrams of list words.
            for (const auto &v : data::vocabulary::entries()) {
                const QString w = v.word(lang).toLower();
                if (w.size() == n && byLetters.contains(sorted(w)))
                    EXPECT_EQ(byLetters.value(sorted(w)), w) << w.toStdString();
            }
        }
        EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size()) << "a word twice";
        EXPECT_EQ(unknownWords(lang, all), QStringList()) << qPrintable(lang);
    }
}

TEST(AnagramLists, LanguagesPoolsAndThemes)
{
    EXPECT_EQ(data::anagrams::wordLanguageFor("ru"), "ru");
    for (const char *lang : {"en", "de", "es", "pt", "hi", "zh", "xx"})
        EXPECT_EQ(data::anagrams::wordLanguageFor(lang), "en") << lang;

    const auto title = [](const QString &topic) { return "topic " + topic; };
    for (const QString &lang : {QString("ru"), QString("en")})
        for (int n = 4; n <= 9; ++n) {
            const QList<Entry> p = pool(lang, n, title);
            QSet<QString> words;
            for (const Entry &e : p) {
                words.insert(e.word.toLower());
                EXPECT_EQ(e.word.size(), n);
                // Vocabulary words with a blank or hyphen never appear.
                EXPECT_FALSE(e.word.contains(' ') || e.word.contains('-')) << e.word.toStdString();
            }
            EXPECT_EQ(words.size(), p.size());
            EXPECT_GE(p.size(), lang == "ru" ? 175 : 50) << qPrintable(lang) << n;
        }
    // Vocabulary words missing from the lists join, hinted by their topic.
    int joined = 0;
    for (int n = 4; n <= 9; ++n) {
        QSet<QString> listed;
        for (const auto &e : data::anagrams::base("en", n) + data::anagrams::themed("en", n))
            listed.insert(e.word);
        for (const Entry &e : pool("en", n, title))
            if (!listed.contains(e.word)) {
                const auto *v = data::vocabulary::byEnglish(e.word);
                ASSERT_TRUE(v) << e.word.toStdString();
                EXPECT_EQ(e.hint, "topic " + v->topic);
                EXPECT_TRUE(e.theme.isEmpty());
                ++joined;
            }
    }
    EXPECT_GT(joined, 20);

    // A theme narrows the pool; with fewer than four words the whole pool plays.
    const QList<Entry> ru4 = pool("ru", 4, title);
    const QList<Entry> animals = narrowed(ru4, "animals");
    EXPECT_GE(animals.size(), 4);
    EXPECT_TRUE(std::all_of(animals.begin(), animals.end(), [](const Entry &e) { return e.theme == "animals"; }));
    const QList<Entry> ru6 = pool("ru", 6, title);
    EXPECT_EQ(narrowed(ru6, "transport").size(), ru6.size());
    EXPECT_EQ(narrowed(ru6, "all").size(), ru6.size());
}

namespace {

struct Play {
    VirtualTime time;
    std::unique_ptr<TimerHost> timers = time.makeTimers();
    test::SeededRandom random{4};
    Engine engine{*timers, time, random};
    int placed = 0;
    bool finished = false;

    void start(QList<Entry> pool)
    {
        engine.start(std::move(pool), true, {{}, [this] { ++placed; }, [this] { finished = true; }});
    }
    // The free tile of a letter, from the end (the other one of a pair).
    int tileOf(const QString &letter, bool last = false) const
    {
        const QStringList &t = engine.tiles();
        for (int k = 0; k < t.size(); ++k) {
            const int i = last ? int(t.size()) - 1 - k : k;
            if (t[i] == letter && !engine.picks().contains(i))
                return i;
        }
        return -1;
    }
};

} // namespace

TEST(AnagramPlay, RepeatedLettersCountFromEitherTile)
{
    for (bool reversed : {false, true}) {
        Play p;
        p.start({{"moon", "", ""}});
        ASSERT_EQ(p.engine.target(), "MOON");
        EXPECT_NE(p.engine.tiles().join(""), "MOON");
        p.engine.tap(p.tileOf("M"), 0);
        p.engine.tap(p.tileOf("O", reversed), 0);
        p.engine.tap(p.tileOf("O", reversed), 0);
        p.engine.tap(p.tileOf("N"), 0);
        EXPECT_EQ(p.engine.correct(), 1);
        EXPECT_EQ(p.placed, 4);
    }
}

TEST(AnagramPlay, TilesThatKeepSpellingTheWordStayAfterFiveShuffles)
{
    VirtualTime time;
    auto timers = time.makeTimers();
    test::ScriptedRandom random({}, 0.999); // every shuffle leaves the order
    Engine engine(*timers, time, random);
    engine.start({{"star", "", ""}}, true, {});
    EXPECT_EQ(engine.tiles().join(""), "STAR");
}

TEST(AnagramPlay, HintClearTypingAndThePause)
{
    Play p;
    p.start({{"table", "furniture", ""}});
    ASSERT_EQ(p.engine.target(), "TABLE");
    // Two wrong picks, then a hint places the right third letter; the
    // word still ends wrong.
    p.engine.type("e", 0);
    p.engine.type("L", 0);
    EXPECT_EQ(p.engine.formed(), "EL");
    EXPECT_TRUE(p.engine.hint(0));
    EXPECT_EQ(p.engine.formed(), "ELB");
    EXPECT_EQ(p.engine.hintUses(), 1);
    // Backspace takes back the last pick, Escape's clear all of them.
    EXPECT_TRUE(p.engine.backspace());
    EXPECT_EQ(p.engine.formed(), "EL");
    EXPECT_TRUE(p.engine.clear());
    EXPECT_EQ(p.engine.formed(), "");
    // A letter the word lacks, or one whose tiles are all used, picks nothing.
    EXPECT_FALSE(p.engine.type("z", 0));
    p.engine.type("t", 0);
    EXPECT_FALSE(p.engine.type("t", 0));
    // A hint with no free tile of the next letter does nothing: after a
    // wrong A the second slot wants the A, whose only tile is taken.
    p.engine.clear();
    p.engine.type("a", 0);
    EXPECT_FALSE(p.engine.hint(0));
    EXPECT_EQ(p.engine.formed(), "A");
    EXPECT_EQ(p.engine.hintUses(), 1);
}

TEST(AnagramPlay, AJudgedWordTakesNoInputUntilTheNextAndTenWordsEndTheRun)
{
    Play p;
    p.start({{"bird", "", ""}, {"fish", "", ""}});
    for (int round = 1; round <= kRounds; ++round) {
        ASSERT_EQ(p.engine.round(), round);
        const QString target = p.engine.target();
        for (QChar c : target)
            p.engine.type(QString(c), p.time.nowMs());
        EXPECT_EQ(p.engine.correct(), round);
        // Clear and retype during the pause: nothing is judged twice.
        EXPECT_FALSE(p.engine.clear());
        EXPECT_FALSE(p.engine.backspace());
        EXPECT_FALSE(p.engine.type(QString(target[0]), p.time.nowMs()));
        EXPECT_FALSE(p.engine.hint(p.time.nowMs()));
        p.time.advance(kPauseMs - 1);
        EXPECT_EQ(p.engine.round(), round);
        EXPECT_FALSE(p.finished);
        p.time.advance(1);
        // With two words, no word repeats until both were used.
        if (round % 2 == 0)
            EXPECT_NE(p.engine.log()[round - 1].correctResponse, p.engine.log()[round - 2].correctResponse);
    }
    EXPECT_TRUE(p.finished);
    EXPECT_EQ(p.engine.correct(), kRounds);
    EXPECT_EQ(p.engine.wrong(), 0);
    EXPECT_EQ(p.engine.log().size(), kRounds);
}
