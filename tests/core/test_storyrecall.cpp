// Story recall: keyword matching, the measures, the distractor's operator,
// and the stories themselves (their own text recalls every keyword, each
// keyword alone recalls only itself).
#include "core/storyrecall.h"
#include "data/stories.h"
#include "support/virtualtime.h"
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::story;

TEST(StoryRecall, KeywordsMatchByTheirFirstFiveCharacters)
{
    const struct {
        const char *recall;
        QStringList keywords;
        int count;
    } cases[] = {
        {"She went to the hospitals", {"hospital"}, 1},
        {"hosp", {"hospital"}, 0},
        {"80 rolls", {"8"}, 1},                         // a short keyword is its own prefix
        {"Anna, 10; 10! ten", {"10", "Anna", "10"}, 2}, // a keyword listed twice counts once
        {"ANNA.Lake?yes", {"anna", "lake", "yes"}, 3},  // split at punctuation, any case
        {"", {"anna"}, 0},
        {"(Anna) «Волга»", {"anna", "волга"}, 0}, // brackets and quotes are not separators
        {"в среду утром", {QString::fromUtf8("среду")}, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(recalledCount(QString::fromUtf8(c.recall), c.keywords), c.count) << c.recall;
}

TEST(StoryRecall, MeasuresRoundToThreeDecimals)
{
    const Measures a = measures(20, 10, 12);
    EXPECT_DOUBLE_EQ(a.immediatePct, 0.5);
    EXPECT_DOUBLE_EQ(a.delayedPct, 0.6);
    EXPECT_DOUBLE_EQ(a.retention, 1.2);
    const Measures b = measures(17, 3, 2);
    EXPECT_DOUBLE_EQ(b.immediatePct, 0.176);
    EXPECT_DOUBLE_EQ(b.retention, 0.667);
    EXPECT_DOUBLE_EQ(measures(17, 0, 4).retention, 0.0);
    EXPECT_DOUBLE_EQ(measures(0, 0, 0).immediatePct, 0.0);
}

TEST(StoryRecall, AnAnswerCountsOnlyForTheOperatorShown)
{
    const struct {
        Problem p;
        const char *typed;
        bool right;
    } cases[] = {{{7, 3, u'-'}, "4", true},  {{7, 3, u'-'}, "10", false}, {{7, 3, u'+'}, "10", true},
                 {{7, 3, u'+'}, "4", false}, {{3, 7, u'-'}, "-4", true},  {{3, 7, u'-'}, "−4", true},
                 {{3, 7, u'-'}, "", false},  {{3, 7, u'-'}, "-", false}};
    for (const auto &c : cases)
        EXPECT_EQ(isRight(c.p, QString::fromUtf8(c.typed)), c.right)
            << c.p.a << QString(c.p.op).toStdString() << c.p.b << " " << c.typed;
    test::SeededRandom random(4);
    for (int k = 0; k < 500; ++k) {
        const Problem p = problem(random);
        EXPECT_TRUE(p.a >= 1 && p.a <= 19 && p.b >= 1 && p.b <= 19);
        EXPECT_TRUE(p.op == u'+' || p.op == u'-');
    }
}

TEST(StoryRecall, EveryStoryRecallsItselfAndEachKeywordOnlyItself)
{
    for (const QString &lang : {QString("ru"), QString("en")}) {
        const QList<data::stories::Story> stories = data::stories::inLanguage(lang);
        ASSERT_EQ(stories.size(), 16);
        for (const auto &s : stories) {
            SCOPED_TRACE(s.text.left(40).toStdString());
            const int k = int(s.keywords.size());
            EXPECT_TRUE(k >= 14 && k <= 22) << k;
            EXPECT_TRUE(s.readSeconds == 30 || s.readSeconds == 32 || s.readSeconds == 35);
            EXPECT_EQ(recalledCount(s.text, s.keywords), k);
            for (const QString &keyword : s.keywords) {
                EXPECT_FALSE(keyword.contains(QRegularExpression("[\\s,;.!?]"))) << keyword.toStdString();
                EXPECT_EQ(recalledCount(keyword, s.keywords), 1) << keyword.toStdString();
            }
            const int sentences = int(s.text.count(QRegularExpression("[.!?](\\s|$)")));
            EXPECT_TRUE(sentences >= 3 && sentences <= 6) << sentences;
            if (lang == "en") {
                const int words = int(s.text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts).size());
                EXPECT_TRUE(words >= 44 && words <= 67) << words;
                EXPECT_EQ(s.readSeconds, words <= 52 ? 30 : words <= 60 ? 32 : 35);
            }
        }
    }
    // The two lists of one story differ by one at most.
    const auto ru = data::stories::inLanguage("ru"), en = data::stories::inLanguage("en");
    for (int i = 0; i < 16; ++i)
        EXPECT_LE(std::abs(ru[i].keywords.size() - en[i].keywords.size()), 1) << i;
    EXPECT_EQ(data::stories::storyLanguageFor("de"), "en");
    EXPECT_EQ(data::stories::storyLanguageFor("ru"), "ru");
}
