// The vocabulary trainer's session and screen: route parameters within
// their sets, a session saved with its answers, the all-done view, own
// words through the dialog, and answers by key.
#include "../vocabsrssession.h"
#include "data/vocabulary.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(VocabSrsSession, RouteParametersWithinTheirSetsElseTheDefaults)
{
    const struct {
        const char *lang, *target, *newLimit, *direction, *wantTarget;
        int wantLimit;
        bool recall;
    } cases[] = {{"ru", "de", "15", "recognize", "de", 15, false},
                 {"en", "", "0", "recall", "es", 10, true},
                 {"es", "es", "-1", "", "en", 10, false},
                 {"ru", "../../x", "99", "banana", "en", 10, false}};
    for (const auto &c : cases) {
        GameHarness h(c.lang);
        auto g = h.open<VocabSrsSession>(
            {{"wu", "1"}, {"targetLang", c.target}, {"newLimit", c.newLimit}, {"direction", c.direction}});
        EXPECT_EQ(g->phase(), GameSession::Playing);
        EXPECT_EQ(g->target(), c.wantTarget) << c.target;
        EXPECT_EQ(g->settings().newLimit, c.wantLimit);
        EXPECT_EQ(g->settings().recall, c.recall);
    }
}

TEST(VocabSrsSession, ASessionIsSavedWithItsAnswers)
{
    GameHarness h("ru");
    auto g = h.open<VocabSrsSession>({{"wu", "1"}, {"targetLang", "en"}, {"newLimit", "5"}});
    ASSERT_TRUE(g->playToEnd());
    const QJsonObject saved = h.saved().value(0);
    EXPECT_EQ(saved.value("game_type").toString(), "vocab_srs");
    EXPECT_EQ(saved.value("difficulty").toString(), QString::fromUtf8("ru→en"));
    EXPECT_EQ(saved.value("score").toDouble(), 5);
    EXPECT_EQ(saved.value("details").toObject().value("new_learned").toInt(), 5);
    EXPECT_EQ(rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId())).size(), 5);
}

TEST(VocabSrsSession, EveryCardLearnedAndNoneDueShowsTheAllDoneViewWithTheNextReview)
{
    GameHarness h("ru");
    // Every card of the pair learned, the first due in five hours.
    const qint64 now = h.time.nowUtc().toMSecsSinceEpoch();
    QJsonObject states;
    for (const auto &e : kelvara::data::vocabulary::entries())
        states.insert("v:" + e.en, QJsonObject{{"reps", 1},
                                               {"intervalDays", 1},
                                               {"ease", 2.5},
                                               {"dueAt", double(now + (states.isEmpty() ? 5 : 20) * 3'600'000)},
                                               {"lapses", 0}});
    ASSERT_TRUE(h.temp.store
                    ->set("kelvara_vocab_srs_ru_en",
                          QJsonDocument(QJsonObject{{"states", states}, {"custom", QJsonArray()}}).toJson())
                    .ok);
    auto g = h.open<VocabSrsSession>({{"wu", "1"}});
    EXPECT_EQ(g->phase(), GameSession::Playing);
    EXPECT_TRUE(g->allDone());
    EXPECT_EQ(g->nextDue(), "~5 h");
    EXPECT_EQ(g->learned(), 189);
    EXPECT_FALSE(g->demoStep());
    EXPECT_TRUE(h.saved().isEmpty());
}

namespace {
class VocabSrsScreen : public ScreenTest {};
} // namespace

TEST_F(VocabSrsScreen, OwnWordsFromTheDialogAndAnswersByKey)
{
    // Tall enough for the whole configuration without scrolling.
    VocabSrsSession *g = openGame<VocabSrsSession>("/games/vocab-srs", QSize(900, 1300));
    ASSERT_TRUE(g);
    click("introStart");
    click("srsMyWords");
    QQuickItem *field = waitItem("srsWordsField");
    ASSERT_TRUE(field);
    // The sheet slides up from the bottom.
    QQuickItem *add = item("srsAddBtn");
    ASSERT_TRUE(add);
    EXPECT_TRUE(QTest::qWaitFor([&] { return add->mapToScene(QPointF(0, add->height())).y() <= 1300; }, 3000));
    QTest::qWait(300);
    field->setProperty("text", QString::fromUtf8("dog = perro\nDOG=Perro\ncat"));
    click("srsAddBtn");
    EXPECT_EQ(g->customCount(), 1);
    QQuickItem *added = waitItem("srsAddedText");
    ASSERT_TRUE(added);
    EXPECT_TRUE(added->property("text").toString().endsWith(": 1"));
    click("srsDialogBack");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !item("srsWordsField"); }, 3000));
    click("configStart");
    ASSERT_EQ(g->phase(), GameSession::Playing);
    EXPECT_EQ(g->prompt(), "perro"); // own cards come first
    key(Qt::Key_1);
    EXPECT_EQ(g->chosen(), 0);
    EXPECT_EQ(g->correct() + g->wrong(), 1);
}
