// The emotional Stroop game's session: it opens at its introduction even on
// a preset route, a play saves one record with every trial beside it, the
// Russian words show in Russian only and the English ones in every other
// language, and in the real screen a key and a button give the same answer.
#include "../stroopemotionalsession.h"
#include "core/sessionstore.h"
#include "core/virtualtime.h"
#include "data/stroopwords.h"
#include "shell/apphost.h"
#include "support/gameharness.h"
#include "support/items.h"
#include "support/screentest.h"
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

namespace {
QStringList allWords(const char *language)
{
    QStringList out;
    for (const QString &v : data::stroop::valences())
        out += data::stroop::emotionalWords(v, language);
    return out;
}

QString nameOfHex(const QVariantList &colours, const QString &hex)
{
    for (const QVariant &c : colours)
        if (c.toMap().value("hex").toString() == hex)
            return c.toMap().value("name").toString();
    return {};
}
} // namespace

TEST(StroopEmotionalSession, APresetRouteOpensTheIntroductionAndAPlaySavesItsRecordAndEveryTrial)
{
    // Per trial: valence, word, colour, fixation.
    QList<double> u;
    for (int i = 0; i < 12; ++i)
        u += {(i % 3 + 0.5) / 3, (i + 0.5) / 12, (i % 4 + 0.5) / 4, 0.5};
    GameHarness h("en", u);
    auto g = h.open<StroopEmotionalSession>({{"wu", "1"}, {"trials", "36"}});
    EXPECT_EQ(g->phase(), GameSession::Intro);
    EXPECT_TRUE(g->paramsRead().isEmpty());
    EXPECT_EQ(g->trials(), 24);
    g->openConfig();
    g->trialOptions()->choose("12");
    g->start();
    ASSERT_TRUE(g->playToEnd());
    const QList<QJsonObject> saved = h.saved();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].value("game_type").toString(), "stroop_emotional");
    EXPECT_EQ(saved[0].value("mode").toString(), "12t");
    EXPECT_EQ(saved[0].value("difficulty").toString(), "medium");
    EXPECT_TRUE(SessionStore::checkDetails(saved[0]).isEmpty());
    // Every answer 600 ms after its word: 960 - 30 = 930, no effect.
    EXPECT_EQ(saved[0].value("score").toDouble(), 930);
    EXPECT_EQ(saved[0].value("details").toObject().value("mean_rt").toDouble(), 600);
    EXPECT_EQ(saved[0].value("details").toObject().value("interference_threat_ms").toDouble(), 0);

    const QList<rt::TrialRow> trials = rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId()));
    ASSERT_EQ(trials.size(), 12);
    const QStringList valences{"threat", "positive", "neutral"};
    const QStringList colours{"red", "green", "blue", "yellow"};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const QString valence = valences[i % 3];
        EXPECT_EQ(trials[i].condition, valence);
        EXPECT_EQ(trials[i].stimulus, data::stroop::emotionalWords(valence, "en")[i] + "/" + colours[i % 4]);
        EXPECT_EQ(trials[i].correctResponse, colours[i % 4]);
        EXPECT_TRUE(trials[i].correct);
    }
    // The card: the score and time from the mean in whole ms.
    const QVariantList figures = g->resultFigures();
    ASSERT_EQ(figures.size(), 3);
    EXPECT_EQ(figures[0].toMap().value("value").toString(), "930");
    g->playAgain();
    EXPECT_EQ(g->trials(), 12);
}

TEST(StroopEmotionalSession, RussianWordsInRussianAndEnglishWordsInEveryOtherLanguage)
{
    const struct {
        const char *lang;
        const char *list;
    } cases[] = {{"ru", "ru"}, {"en", "en"}, {"de", "en"}, {"es", "en"}, {"pt", "en"}, {"hi", "en"}, {"zh", "en"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lang);
        // Neutral "window" in red: the second word of the list.
        GameHarness h(c.lang, {0.9, 0.1, 0.1, 0.0});
        auto g = h.open<StroopEmotionalSession>();
        g->openConfig();
        g->start();
        EXPECT_FALSE(g->stimulusVisible());
        h.time.advance(500);
        ASSERT_TRUE(g->stimulusVisible());
        EXPECT_EQ(g->word(), data::stroop::emotionalWords("neutral", c.list)[1]);
        EXPECT_TRUE(allWords(c.list).contains(g->word()));
        EXPECT_EQ(g->colourHex(), "#ef4444");
    }
}

namespace {
class StroopEmotionalScreen : public ScreenTest {};
} // namespace

TEST_F(StroopEmotionalScreen, KeysAndButtonsGiveTheSameAnswers)
{
    StroopEmotionalSession *g = openGame<StroopEmotionalSession>("/games/stroop-emotional");
    ASSERT_TRUE(g);
    QQuickWindow *w = host.window();
    VirtualTime *vt = gameClock();
    ASSERT_TRUE(vt);
    g->openConfig();
    g->trialOptions()->choose("12");
    g->start();
    // The buttons in their order: red, green, blue, yellow.
    const QHash<QString, Qt::Key> digits{
        {"red", Qt::Key_1}, {"green", Qt::Key_2}, {"blue", Qt::Key_3}, {"yellow", Qt::Key_4}};
    const QHash<QString, Qt::Key> letters{
        {"red", Qt::Key_R}, {"green", Qt::Key_G}, {"blue", Qt::Key_B}, {"yellow", Qt::Key_Y}};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        // Past any fixation, and over a second so that the key's own time
        // is read afresh.
        vt->advance(1200);
        ASSERT_TRUE(QTest::qWaitFor([&] { return g->answerable(); }));
        const QString colour = nameOfHex(g->colours(), g->colourHex());
        ASSERT_FALSE(colour.isEmpty());
        const int before = g->hits();
        // A held key's repeats answer nothing.
        QKeyEvent repeat(QEvent::KeyPress, digits.value(colour), Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(w, &repeat);
        ASSERT_TRUE(g->answerable());
        if (i % 3 == 0) {
            QTest::keyClick(w, digits.value(colour));
        } else if (i % 3 == 1) {
            QTest::keyClick(w, letters.value(colour));
        } else {
            QQuickItem *button = findVisible(w->contentItem(), "colour_" + colour);
            ASSERT_TRUE(button);
            const QPoint at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
            // The answer counts on the press.
            QTest::mousePress(w, Qt::LeftButton, {}, at);
            EXPECT_EQ(g->hits(), before + 1);
            QTest::mouseRelease(w, Qt::LeftButton, {}, at);
        }
        EXPECT_EQ(g->hits(), before + 1);
        EXPECT_EQ(g->mark(), "right");
        vt->advance(350);
    }
    EXPECT_EQ(g->phase(), GameSession::Result);
    EXPECT_EQ(g->errors(), 0);
}
