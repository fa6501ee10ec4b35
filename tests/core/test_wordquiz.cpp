// The vocabulary quiz shared by word sorting and gap filling: how rounds
// are built (the word's topic always offered, no second topic it belongs
// to, every phrase once, no wrong word that would fit), and a scripted run
// with its counts and times.
#include "core/wordquiz.h"
#include "data/cloze.h"
#include "data/vocabulary.h"
#include "support/virtualtime.h"
#include <QSet>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::wordquiz;
using kelvara::test::SeededRandom;

namespace {
// Linear search by spelling in one language. The first match wins, and a word that no entry has
// gives null.
const data::vocabulary::Entry *entryIn(const QString &language, const QString &word)
{
    for (const auto &e : data::vocabulary::entries())
        if (e.word(language) == word)
            return &e;
    return nullptr;
}
} // namespace

TEST(WordQuiz, SortingOffersTheWordsTopicAndNoOtherItBelongsTo)
{
    SeededRandom random(5);
    // Both passes draw from the same generator, so the second continues the sequence where the
    // first one stopped.
    for (int topics : {2, 3}) {
        const QList<Round> rounds = sortRounds("es", 400, topics, random);
        ASSERT_EQ(rounds.size(), 400);
        for (const Round &r : rounds) {
            ASSERT_EQ(r.options.size(), topics);
            // A set drops repeats, so a set as large as the list proves that no topic is offered
            // twice.
            EXPECT_EQ(QSet<QString>(r.options.begin(), r.options.end()).size(), topics);
            const auto *e = entryIn("es", r.prompt);
            // A fatal check, because the lines below dereference the entry.
            ASSERT_TRUE(e) << r.prompt.toStdString();
            EXPECT_EQ(e->topic, r.answer);
            EXPECT_TRUE(r.options.contains(r.answer));
            // Another topic of the same word would be a second right answer, so none may be among
            // the options.
            for (const QString &t : e->alsoTopics)
                EXPECT_FALSE(r.options.contains(t)) << r.prompt.toStdString();
        }
    }
}

TEST(WordQuiz, GapFillingUsesEveryPhraseOnceAndNeverOffersAWordThatFits)
{
    for (const QString &lang : data::vocabulary::languages()) {
        SCOPED_TRACE(lang.toStdString());
        // Each seed gets a fresh generator, so a round list depends only on the language and the
        // seed, not on earlier passes.
        for (quint32 seed = 1; seed <= 40; ++seed) {
            SeededRandom random(seed);
            const QList<Round> rounds = clozeRounds(lang, 16, random);
            ASSERT_EQ(rounds.size(), 16);
            QSet<QString> texts;
            for (const Round &r : rounds) {
                texts.insert(r.prompt);
                ASSERT_EQ(r.options.size(), 4);
                EXPECT_EQ(r.options.count(r.answer), 1);
                EXPECT_EQ(QSet<QString>(r.options.begin(), r.options.end()).size(), 4);
                // The phrase's fitting words are never among the wrong ones.
                for (const auto &p : data::cloze::phrasesFor(lang))
                    if (p.text == r.prompt)
                        for (const QString &en : p.alsoFits)
                            EXPECT_FALSE(r.options.contains(data::vocabulary::byEnglish(en)->word(lang)))
                                << en.toStdString();
            }
            // Sixteen different prompts in sixteen rounds mean that no phrase came twice.
            EXPECT_EQ(texts.size(), 16);
        }
    }
    SeededRandom random(3);
    EXPECT_EQ(clozeRounds("de", 8, random).size(), 8);
}

TEST(WordQuiz, ARunCountsEveryAnswerTheLastIncluded)
{
    VirtualTime time;
    auto timers = time.makeTimers();
    Engine e(*timers, time);
    bool finished = false;
    const QList<Round> rounds{{"casa", "concepts", {"food", "concepts"}},
                              {"perro", "animals", {"animals", "body"}},
                              {"rojo", "colors", {"colors", "time"}}};
    // The two numbers are how long an answer stays on screen: 350 ms after a right one, 900 ms
    // after a wrong one. The advances below follow them.
    e.start(rounds, {350, 900}, {}, [&] { finished = true; });
    time.advance(800);
    ASSERT_TRUE(e.choose(1, time.nowMs()));  // right
    EXPECT_FALSE(e.choose(0, time.nowMs())); // the answer is on screen
    time.advance(350);
    EXPECT_EQ(e.index(), 1);
    time.advance(1200);
    e.choose(1, time.nowMs()); // wrong
    // The 900 ms hold of the wrong answer, then 1000 ms of thinking in the third round.
    time.advance(900 + 1000);
    e.choose(0, time.nowMs()); // right, the last
    // The end is reported only after the last answer's own hold, not at the press.
    EXPECT_FALSE(finished);
    time.advance(350);
    ASSERT_TRUE(finished);
    EXPECT_EQ(e.correct(), 2);
    EXPECT_EQ(e.wrong(), 1);
    EXPECT_DOUBLE_EQ(e.accuracy(), 2.0 / 3);
    // The wrong answer's time counts too, while the holds do not.
    EXPECT_EQ(e.meanRtMs(), 1000); // (800 + 1200 + 1000) / 3
    // Unlike the mean, the run's length includes the holds: 4600 ms, so 4.6 s.
    EXPECT_DOUBLE_EQ(e.elapsedSeconds(), (800 + 350 + 1200 + 900 + 1000 + 350) / 1000.0);
    // The log keeps the text of the chosen option, here option 1 of the second round.
    EXPECT_EQ(e.log()[1].response, "body");
    EXPECT_FALSE(e.log()[1].correct);
}

TEST(WordQuiz, TheTargetIsAnotherInterfaceLanguage)
{
    using data::vocabulary::targetFor;
    // A target equal to the interface language is not accepted and falls back to English, or to
    // Spanish when the interface is English.
    EXPECT_EQ(targetFor("de", "de"), "en");
    EXPECT_EQ(targetFor("en", "en"), "es");
    EXPECT_EQ(targetFor("en", ""), "es");
    EXPECT_EQ(targetFor("ru", "zh"), "zh");
    // A code that is no known language falls back in the same way.
    EXPECT_EQ(targetFor("ru", "kelvara_x"), "en");
}
