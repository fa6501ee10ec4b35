// The colour-word Stroop game's session: it opens at its introduction even
// on a preset route, a play saves one record with every trial beside it,
// the words follow the interface language, and in the real screen a key
// and a button give the same answer.
#include "../stroopsession.h"
#include "core/sessionstore.h"
#include "core/virtualtime.h"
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
// RED in red, then BLUE in yellow, and so on: ten of each.
QList<double> alternating()
{
    QList<double> u;
    for (int i = 0; i < 10; ++i)
        u += {0.1, 0.8, 0.3, 0.2, 0.9};
    return u;
}

QString nameOfHex(const QVariantList &colours, const QString &hex)
{
    for (const QVariant &c : colours)
        if (c.toMap().value("hex").toString() == hex)
            return c.toMap().value("name").toString();
    return {};
}
} // namespace

TEST(StroopSession, APresetRouteOpensTheIntroductionAndAPlaySavesItsRecordAndEveryTrial)
{
    GameHarness h("en", alternating());
    auto g = h.open<StroopSession>({{"wu", "1"}, {"trials", "5"}, {"mode", "word"}});
    EXPECT_EQ(g->phase(), GameSession::Intro);
    EXPECT_TRUE(g->paramsRead().isEmpty());
    g->openConfig();
    g->modeOptions()->choose("word");
    EXPECT_TRUE(g->byWord());
    g->start();
    ASSERT_TRUE(g->playToEnd());
    const QList<QJsonObject> saved = h.saved();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].value("game_type").toString(), "stroop");
    EXPECT_EQ(saved[0].value("difficulty").toString(), "word");
    EXPECT_EQ(saved[0].value("mode").toString(), "20t");
    EXPECT_EQ(saved[0].value("score").toDouble(), 20);
    EXPECT_TRUE(SessionStore::checkDetails(saved[0]).isEmpty());
    // Every answer comes 650 ms after its word: no interference.
    const QJsonObject d = saved[0].value("details").toObject();
    EXPECT_EQ(d.value("mean_rt_congruent").toDouble(), 650);
    EXPECT_EQ(d.value("mean_rt_incongruent").toDouble(), 650);
    EXPECT_EQ(d.value("interference_ms").toDouble(), 0);
    EXPECT_DOUBLE_EQ(saved[0].value("time_seconds").toDouble(), 13.0);

    const QList<rt::TrialRow> trials = rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId()));
    ASSERT_EQ(trials.size(), 20);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const bool even = i % 2 == 0;
        EXPECT_EQ(trials[i].condition, even ? "congruent" : "incongruent");
        EXPECT_EQ(trials[i].stimulus, even ? "red/red" : "blue/yellow");
        // By meaning: the word's colour is the answer.
        EXPECT_EQ(trials[i].correctResponse, even ? "red" : "blue");
        EXPECT_EQ(trials[i].response, trials[i].correctResponse);
    }
    // The card: hits, the run's time, errors.
    const QVariantList figures = g->resultFigures();
    ASSERT_EQ(figures.size(), 3);
    EXPECT_EQ(figures[0].toMap().value("value").toString(), "20");
    EXPECT_EQ(figures[1].toMap().value("labelKey").toString(), "yourTime");
    EXPECT_EQ(figures[2].toMap().value("value").toString(), "0");

    // Play again keeps the mode.
    g->playAgain();
    EXPECT_EQ(g->phase(), GameSession::Config);
    EXPECT_TRUE(g->byWord());
}

TEST(StroopSession, TheWordsAndButtonsFollowTheInterfaceLanguage)
{
    const struct {
        const char *lang;
        const char *red;
        const char *yellow;
    } cases[] = {
        {"ru", "КРАСНЫЙ", "ЖЁЛТЫЙ"}, {"en", "RED", "YELLOW"}, {"de", "RED", "YELLOW"},
        {"hi", "RED", "YELLOW"},     {"zh", "RED", "YELLOW"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lang);
        GameHarness h(c.lang, {0.1, 0.5, 0.9}); // RED in yellow
        auto g = h.open<StroopSession>();
        g->openConfig();
        g->start();
        h.time.advance(0);
        EXPECT_EQ(g->word(), QString::fromUtf8(c.red));
        EXPECT_EQ(g->inkHex(), "#eab308");
        const QVariantList colours = g->colours();
        ASSERT_EQ(colours.size(), 4);
        EXPECT_EQ(colours[0].toMap().value("label").toString(), QString::fromUtf8(c.red));
        EXPECT_EQ(colours[3].toMap().value("label").toString(), QString::fromUtf8(c.yellow));
    }
    // A change of language shows at once.
    GameHarness h("en", {0.1, 0.5, 0.9});
    auto g = h.open<StroopSession>();
    g->start();
    int changes = 0;
    QObject::connect(g.get(), &StroopSession::trialChanged, [&] { ++changes; });
    h.language.setCode("ru");
    EXPECT_GE(changes, 1);
    EXPECT_EQ(g->word(), QString::fromUtf8("КРАСНЫЙ"));
}

namespace {
class StroopScreen : public ScreenTest {};
} // namespace

TEST_F(StroopScreen, KeysAndButtonsGiveTheSameAnswers)
{
    StroopSession *g = openGame<StroopSession>("/games/stroop");
    ASSERT_TRUE(g);
    QQuickWindow *w = host.window();
    VirtualTime *vt = gameClock();
    ASSERT_TRUE(vt);
    g->openConfig();
    g->start();
    // The buttons in their order: red, blue, green, yellow.
    const QHash<QString, Qt::Key> digits{
        {"red", Qt::Key_1}, {"blue", Qt::Key_2}, {"green", Qt::Key_3}, {"yellow", Qt::Key_4}};
    const QHash<QString, Qt::Key> letters{
        {"red", Qt::Key_R}, {"blue", Qt::Key_B}, {"green", Qt::Key_G}, {"yellow", Qt::Key_Y}};
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        // Over a second, so that the key's own time is read afresh.
        vt->advance(1200);
        ASSERT_TRUE(QTest::qWaitFor([&] { return g->answerable(); }));
        const QString ink = nameOfHex(g->colours(), g->inkHex());
        ASSERT_FALSE(ink.isEmpty());
        const int before = g->hits();
        // A held key's repeats answer nothing.
        QKeyEvent repeat(QEvent::KeyPress, digits.value(ink), Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(w, &repeat);
        ASSERT_EQ(g->hits() + g->errors(), before);
        if (i % 3 == 0) {
            QTest::keyClick(w, digits.value(ink));
        } else if (i % 3 == 1) {
            QTest::keyClick(w, letters.value(ink));
        } else {
            QQuickItem *button = findVisible(w->contentItem(), "colour_" + ink);
            ASSERT_TRUE(button);
            const QPoint at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
            // The answer counts on the press.
            QTest::mousePress(w, Qt::LeftButton, {}, at);
            EXPECT_EQ(g->hits(), before + 1);
            QTest::mouseRelease(w, Qt::LeftButton, {}, at);
        }
        EXPECT_EQ(g->hits(), before + 1);
    }
    vt->advance(0);
    EXPECT_EQ(g->phase(), GameSession::Result);
    EXPECT_EQ(g->errors(), 0);
}
