// The complex spans: recall parsing and position scoring, equations, the
// letter sets, scripted runs of both games with their records, and the
// reading-span sentence table.
#include "core/complexspan.h"
#include "data/readingspan.h"
#include "support/virtualtime.h"
#include <QSet>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::cspan;
using kelvara::test::ScriptedRandom;

TEST(ComplexSpan, RecallIsScoredByPositionAfterSplittingAndCasing)
{
    const QStringList letters{"B", "D", "K", "M"};
    const struct {
        const char *typed;
        int correct, wrong;
    } cases[] = {
        {"b, d k,m", 4, 0},    // commas and blanks both separate; case is ignored
        {"BDKM", 0, 4},        // one piece: every position wrong
        {"B D M K", 2, 2},     // order matters
        {"B D", 2, 2},         // missing pieces are wrong
        {"B D K M X Y", 4, 0}, // extra pieces are ignored
        {"  ,, b ,,d,k , m ", 4, 0},
        {"", 0, 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const RecallScore s = scoreRecall(letters, recallPieces(QString::fromUtf8(c.typed), Case::Upper, false));
        EXPECT_EQ(s.correct, c.correct);
        EXPECT_EQ(s.wrong, c.wrong);
    }
    // Words: semicolons separate too, lower case; a decomposed letter
    // matches its composed form.
    const QStringList words{QString::fromUtf8("caf\u00e9"), "bowl", "roof"};
    EXPECT_EQ(scoreRecall(words, recallPieces(QString::fromUtf8("Cafe\u0301; BOWL;roof"), Case::Lower, true)).correct,
              3);
    EXPECT_EQ(scoreRecall(words, recallPieces("bowl cafe roof", Case::Lower, true)).correct, 1);
}

TEST(ComplexSpan, EquationsMayBeNegativeAndWrongOnesAreOffByOneToThree)
{
    // a = 1 + floor(9U), b likewise, "-" for U >= 0.5, shown right for U < 0.5.
    ScriptedRandom right({0.25, 0.8, 0.9, 0.1});
    const Equation e = drawEquation(right);
    EXPECT_EQ(e.text(), "3 - 8 = -5");
    EXPECT_TRUE(e.correct());
    // Wrong: magnitude 1 + floor(3U), then down for U < 0.5.
    ScriptedRandom wrong({0.25, 0.8, 0.9, 0.6, 0.1, 0.2});
    const Equation w = drawEquation(wrong);
    EXPECT_EQ(w.text(), "3 - 8 = -6");
    EXPECT_FALSE(w.correct());
    ScriptedRandom up({0.0, 0.0, 0.1, 0.7, 0.99, 0.7});
    EXPECT_EQ(drawEquation(up).text(), "1 + 1 = 5");
}

TEST(ComplexSpan, LettersFollowTheKeyboardOfTheInterfaceLanguage)
{
    EXPECT_EQ(lettersFor("ru"), cyrillicLetters());
    for (const char *lang : {"en", "de", "es", "pt", "hi", "zh"})
        EXPECT_EQ(lettersFor(lang), latinLetters()) << lang;
    EXPECT_EQ(latinLetters().size(), 20);
    EXPECT_EQ(cyrillicLetters().size(), 20);
    for (const QString &l : cyrillicLetters())
        EXPECT_TRUE(l.size() == 1 && l.at(0).script() == QChar::Script_Cyrillic) << l.toStdString();
}

TEST(ComplexSpan, AnOperationSpanRunStoresItsRecord)
{
    VirtualTime time;
    auto timers = time.makeTimers();
    // Four equations judged (all shown right: 3 - 8 = -5), each followed by
    // a letter: B, D, K, M (U = 0.05, 0.15, 0.45, 0.55 of 20 letters).
    QList<double> u;
    for (double letter : {0.05, 0.15, 0.45, 0.55})
        u << 0.25 << 0.8 << 0.9 << 0.1 << letter;
    ScriptedRandom random(u);
    OspanEngine e(*timers, time, random, nullptr);
    int finished = 0;
    e.start(4, latinLetters(), {}, [&] { ++finished; });
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(e.stage(), OspanEngine::Stage::Equation);
        time.advance(1000 + i);
        EXPECT_TRUE(e.judge(i != 3, time.nowMs())); // the last one judged wrong
        EXPECT_FALSE(e.judge(true, time.nowMs()));  // during the mark
        time.advance(350);
        ASSERT_EQ(e.stage(), OspanEngine::Stage::Letter);
        time.advance(1100);
    }
    ASSERT_EQ(e.stage(), OspanEngine::Stage::Recall);
    EXPECT_EQ(e.presented(), QStringList({"B", "D", "K", "M"}));
    time.advance(3000);
    EXPECT_TRUE(e.check("b, d k,x", time.nowMs()));
    ASSERT_EQ(finished, 1);
    const GameRecord r = e.record();
    // 3 recalled, 1 wrong; 3 equations right, 1 wrong: 300 + 90 - 50 - 30.
    EXPECT_EQ(r.score, 310);
    EXPECT_EQ(r.errors, 1);
    EXPECT_EQ(r.difficulty, "medium");
    EXPECT_EQ(r.mode, "4-set");
    EXPECT_EQ(r.details.value("math_hits").toInt(), 3);
    EXPECT_EQ(r.details.value("math_errors").toInt(), 1);
    EXPECT_EQ(r.details.value("letters").toString(), "BDKM");
    EXPECT_DOUBLE_EQ(r.timeSeconds, (4 * 1000 + 6 + 4 * 1450 + 3000) / 1000.0);
    ASSERT_EQ(e.log().size(), 5);
    EXPECT_EQ(e.log()[0].rtMs, 1000);
    EXPECT_EQ(e.log()[4].condition, "recall");
    EXPECT_EQ(e.log()[4].response, "B D K X");
}

TEST(ComplexSpan, AReadingSpanRunStoresItsRecord)
{
    VirtualTime time;
    auto timers = time.makeTimers();
    QList<ReadingSpanEngine::Item> pool{{"The cat drinks milk from the bowl.", true, "bowl"},
                                        {"The sun shines at night on the roof.", false, "roof"},
                                        {"The stone floats on the lake surface.", false, "Lake"}};
    // The shuffle keeps the order with U near 1.
    ScriptedRandom random({}, 0.99);
    ReadingSpanEngine e(*timers, time, random, nullptr);
    int finished = 0;
    e.start(3, pool, {}, [&] { ++finished; });
    EXPECT_EQ(e.current().word, "bowl");
    EXPECT_TRUE(e.judge(true, time.nowMs()));  // right
    EXPECT_TRUE(e.judge(true, time.nowMs()));  // wrong: nonsense
    EXPECT_TRUE(e.judge(false, time.nowMs())); // right
    ASSERT_EQ(e.stage(), ReadingSpanEngine::Stage::Recall);
    EXPECT_TRUE(e.check("Bowl lake; roof", time.nowMs())); // the right words, two in the wrong places
    ASSERT_EQ(finished, 1);
    const GameRecord r = e.record();
    EXPECT_EQ(r.score, 100 + 60 - 100);
    EXPECT_EQ(r.errors, 2);
    EXPECT_EQ(r.difficulty, "easy");
    EXPECT_EQ(r.details.value("judgments").toInt(), 2);
    EXPECT_EQ(r.details.value("recalled").toInt(), 1);
    EXPECT_EQ(r.details.value("expected").toString(), "bowl roof lake");
}

TEST(ReadingSpanSentences, SixtyTwoAlternatingWithTheirWordsToRemember)
{
    const auto &all = data::readingspan::sentences();
    ASSERT_EQ(all.size(), 62);
    QSet<QString> ru, en;
    int otherEnglishWord = 0;
    const auto lastWord = [](const QString &s) {
        QString w = s.split(u' ', Qt::SkipEmptyParts).last();
        while (!w.isEmpty() && !w.back().isLetter())
            w.chop(1);
        return w.toLower();
    };
    for (qsizetype i = 0; i < all.size(); ++i) {
        const auto &s = all[i];
        SCOPED_TRACE(s.en.toStdString());
        EXPECT_EQ(s.ok, i % 2 == 0);
        EXPECT_EQ(lastWord(s.ru), s.lastRu);
        if (lastWord(s.en) != s.lastEn) {
            ++otherEnglishWord;
            EXPECT_TRUE(s.en.toLower().contains(s.lastEn));
        }
        for (const QString &w : {s.lastRu, s.lastEn}) {
            EXPECT_FALSE(w.isEmpty());
            for (const QChar c : w)
                EXPECT_TRUE(c.isLetter() && c.isLower());
        }
        ru.insert(s.lastRu);
        en.insert(s.lastEn);
    }
    EXPECT_EQ(otherEnglishWord, 3);
    EXPECT_EQ(ru.size(), 62);
    EXPECT_EQ(en.size(), 62);
    EXPECT_EQ(all[0].en, "The cat drinks milk from the bowl.");
}
