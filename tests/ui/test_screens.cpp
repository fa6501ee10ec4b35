// The interface offscreen: the real QML module on the real services. Any QML
// warning fails the test.
#include "components/boardmodel.h"
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "core/i18n.h"
#include "core/sessionstore.h"
#include "core/sound/soundservice.h"
#include "core/sqlitestore.h"
#include "shell/apphost.h"
#include "shell/router.h"
#include "support/items.h"
#include "support/screentest.h"
#include "support/testhttpserver.h"
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace kelvara;
using kelvara::test::findAny;
using kelvara::test::findVisible;
using kelvara::test::waitFor;

namespace {

// The tests start the whole application on a route, act on it by item name, router call or key,
// let it settle, and then check the game's phase, the router and the stored data. A game moves
// from intro through configuration and play to its result, and a preset route skips the first two.
// Most tests enter through open; those that need other start options, or a host of their own, call
// start directly. Single components are also built from inline QML in the running engine and hung
// into the window.
class Screens : public kelvara::test::ScreenTest {
protected:
    // This overload hides the base class's open, so the base one has to be called by its qualified
    // name. Only the window size is changed from the base defaults.
    void open(const QString &route, QSize size = QSize(1000, 800))
    {
        Open how;
        how.size = size;
        ScreenTest::open(route, how);
    }
    // Searches from the window's root at each call, so call it again after a route change instead
    // of keeping the old pointer.
    GameSession *game() { return GameSession::find(host.window()->contentItem()); }
};

} // namespace

TEST_F(Screens, PresetOpeningGoesStraightToPlayOnThePresetSize)
{
    open("/games/schulte?wu=1&size=6");
    GameSession *g = game();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->phase(), GameSession::Playing);
    EXPECT_EQ(g->property("gridSize").toInt(), 6);
    // Cells are numbered from 0, so the last one of a 6x6 board is 36 - 1 = 35.
    EXPECT_TRUE(item("cell_35"));
    EXPECT_FALSE(item("introStart"));
}

TEST_F(Screens, UnreadablePresetSizeFallsBackToFive)
{
    open("/games/schulte?wu=1&size=abc");
    ASSERT_TRUE(game());
    EXPECT_EQ(game()->property("gridSize").toInt(), 5);
}

TEST_F(Screens, BackFromAnIntroOpenedDirectlyGoesHome)
{
    open("/games/schulte");
    EXPECT_EQ(game()->phase(), GameSession::Intro);
    click("introBack");
    settle();
    EXPECT_EQ(host.router()->currentPath(), QStringLiteral("/"));
    // No home screen lay under the intro, so going back has to put one in its place: the depth
    // stays 1.
    EXPECT_EQ(host.router()->depth(), 1);
    EXPECT_TRUE(item("gameCard_schulte_table"));
}

TEST_F(Screens, AWholePlayThroughTheScreenIsStoredOnce)
{
    open("/");
    click("gameCard_schulte_table");
    settle();
    // The card pushes the game on top of home, unlike the direct opening above, so there are two
    // entries.
    EXPECT_EQ(host.router()->depth(), 2);
    click("introStart");
    settle();
    EXPECT_EQ(game()->phase(), GameSession::Config);
    click("configStart");
    settle();
    GameSession *g = game();
    ASSERT_EQ(g->phase(), GameSession::Playing);
    for (int k = 1; k <= 25; ++k) {
        const QString target = g->property("target").toString();
        // The target moves on only when the right cell was hit, so a lost click stops the test
        // here, at the number concerned.
        ASSERT_EQ(target, QString::number(k));
        auto *board = g->property("board").value<BoardModel *>();
        ASSERT_TRUE(board);
        int index = -1;
        // Cell items are named by position and not by label, so the target's position is looked up
        // in the model first. The loop ends at the first match; if there is none, index stays -1
        // and the assertion below fails.
        for (int i = 0; i < board->rowCount() && index < 0; ++i)
            if (board->cells()[i].label == target)
                index = i;
        ASSERT_GE(index, 0);
        click(QStringLiteral("cell_%1").arg(index));
    }
    settle();
    EXPECT_EQ(g->phase(), GameSession::Result);
    EXPECT_TRUE(item("resultCard"));
    const auto sessions = host.data().sessions()->getSessions();
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions[0].value("difficulty").toString(), QStringLiteral("5x5"));
    // Each click went to the current target, so no error may be counted.
    EXPECT_EQ(sessions[0].value("errors").toInt(), 0);
    // Play again returns to the configuration, with nothing more stored.
    click("playAgain");
    settle();
    EXPECT_EQ(g->phase(), GameSession::Config);
    EXPECT_EQ(host.data().sessions()->getSessions().size(), 1);
}

TEST_F(Screens, RestartDuringPlayDropsThePlay)
{
    open("/games/schulte?wu=1");
    // During play the right-hand header button is the restart. It leads to the configuration, not
    // to the intro, and the unfinished play leaves no session behind.
    click("headerRight");
    settle();
    EXPECT_EQ(game()->phase(), GameSession::Config);
    EXPECT_TRUE(host.data().sessions()->getSessions().isEmpty());
}

TEST_F(Screens, ResultCardTextColourAndTokenPill)
{
    open("/");
    // The light yellow gradient calls for a dark title and the blue-violet one for white. The card
    // is built on its own here, so colours and tokens can be chosen freely without playing a game.
    struct Case {
        const char *gradient;
        int score, tokens;
        QColor title;
        QString pill; // empty: no pill
    };
    // The pill shows what the save credited; nothing when it credited none.
    const QList<Case> cases = {
        {R"(["#fde047", "#f59e0b"])", 95, 3, QColor("#1a1a1a"), "+3 earned"},
        {R"(["#667eea", "#764ba2"])", 5, 0, QColor("#ffffff"), ""},
    };
    for (const auto &c : cases) {
        // The chained arg calls fill the lowest marker left each time: %1 the gradient, %2 the
        // tokens, %3 the score. Their order must therefore match the numbering in the text.
        QQmlComponent comp(host.engine());
        comp.setData(QStringLiteral("import QtQuick\nimport Kelvara\nResultCard { width: 600; height: 700; "
                                    "gradient: %1; tokens: %2; figures: [{ labelKey: 'yourTime', value: '1:05.3', "
                                    "unitKey: '' }, { labelKey: 'yourScore', value: '%3', unitKey: '' }] }")
                         .arg(QLatin1String(c.gradient))
                         .arg(c.tokens)
                         .arg(c.score)
                         .toUtf8(),
                     QUrl("qrc:/test/ResultCardTest.qml"));
        std::unique_ptr<QObject> obj(comp.create());
        ASSERT_TRUE(obj) << comp.errorString().toStdString();
        auto *card = qobject_cast<QQuickItem *>(obj.get());
        // This sets only the visual parent; the unique_ptr still owns the card. Each card is thus
        // gone from the window before the next case looks for its title.
        card->setParentItem(host.window()->contentItem());
        QQuickItem *title = nullptr;
        // The predicate also assigns title, so the item found by the last poll is the one checked
        // below.
        ASSERT_TRUE(QTest::qWaitFor([&] { return (title = findVisible(card, "resultTitle")) != nullptr; }));
        ASSERT_TRUE(title);
        EXPECT_EQ(title->property("color").value<QColor>(), c.title) << c.gradient;
        EXPECT_EQ(findVisible(card, "resultValue_yourTime")->property("text").toString(), QStringLiteral("1:05.3"));
        QQuickItem *pill = findVisible(card, "tokenPillText");
        // An empty text means the pill must not be there at all. In the other branch a missing
        // pill is read as an empty string, so the test reports a mismatch instead of crashing on a
        // null pointer.
        if (c.pill.isEmpty())
            EXPECT_FALSE(pill);
        else
            EXPECT_EQ(pill ? pill->property("text").toString() : QString(), c.pill);
    }
}

TEST_F(Screens, OrientationHintCoversOnlyLowWideWindowsOutsideSudoku)
{
    struct Case {
        const char *route;
        QSize size;
        bool shown;
    };
    // The first two cases differ only in height: at a width of 800 the limit lies between 450 and
    // 500. The third repeats the size that shows the hint, so only the route can hide it.
    for (const Case &c : {Case{"/", QSize(800, 450), true}, Case{"/", QSize(800, 500), false},
                          Case{"/games/sudoku", QSize(800, 450), false}}) {
        SCOPED_TRACE(c.route);
        // Route and window size are start options, so each case starts its own host on its own
        // data folder, and the fixture's host stays unused.
        AppHost local;
        HostOptions o;
        QTemporaryDir d;
        o.dataDir = d.path();
        o.route = c.route;
        o.windowSize = c.size;
        QString e;
        ASSERT_TRUE(local.start(o, &e));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(local.window()));
        // The hint exists even when hidden, so it is searched for regardless of visibility. A
        // search for visible items could not tell a hidden hint from a missing one.
        QQuickItem *hint = findAny(local.window()->contentItem(), "orientationHint");
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->isVisible(), c.shown) << c.size.width() << "x" << c.size.height();
        // The warnings belong to this local host, so they are checked here for each case.
        EXPECT_TRUE(local.warnings().isEmpty()) << local.warnings().join("\n").toStdString();
    }
}

TEST_F(Screens, HelpButtonOnlyWhereTheRouteHasHelp)
{
    // The trailing slash is deliberate: the route must still be recognised as the game and offer
    // its help.
    open("/games/schulte/");
    EXPECT_TRUE(item("helpButton"));
    host.router()->replace("/");
    settle();
    EXPECT_FALSE(item("helpButton"));
    host.router()->push("/no/such/screen");
    settle();
    EXPECT_TRUE(item("notFoundTitle"));
}

TEST_F(Screens, LanguageSwitchesLive)
{
    open("/games/schulte");
    click("introStart");
    settle();
    // The item is fetched once and read again after the switch, so the label has to change in
    // place and not through a rebuilt screen.
    QQuickItem *start = item("configStart");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->property("label").toString(), QStringLiteral("Start"));
    // Finds the same singleton that the QML code uses, so setting its property below acts like a
    // choice made in the interface.
    QObject *i18n = host.engine()->singletonInstance<QObject *>(qmlTypeId("Kelvara", 1, 0, "I18n"));
    ASSERT_TRUE(i18n);
    i18n->setProperty("language", "ru");
    EXPECT_EQ(start->property("label").toString(), QStringLiteral("Старт"));
    // The choice is stored and the next start without --lang uses it.
    EXPECT_EQ(host.data().store()->get("language").value, QStringLiteral("ru"));

    // The texts are bound in a property of a fresh object. It is created in Russian and read again
    // after the switch to Chinese, which shows that a binding on these calls is evaluated anew
    // when the language changes.
    QQmlComponent comp(host.engine());
    comp.setData(R"(import QtQuick
        import Kelvara
        QtObject {
            property string filled: L.tf("updateAvailable", { version: "2.0" }) + "|" + L.t("a11yHelp")
        })",
                 QUrl("qrc:/test/L.qml"));
    std::unique_ptr<QObject> obj(comp.create());
    ASSERT_TRUE(obj) << comp.errorString().toStdString();
    EXPECT_EQ(obj->property("filled").toString(), QStringLiteral("Доступно обновление Kelvara 2.0.|Справка"));
    i18n->setProperty("language", "zh");
    // Section 1 is the part after the bar, so only the help text is compared here.
    EXPECT_EQ(obj->property("filled").toString().section('|', 1), QStringLiteral("帮助"));
    // The window's title follows the language too.
    EXPECT_FALSE(host.window()->title().isEmpty());
    EXPECT_EQ(host.window()->title(), Dictionaries::builtIn().text("zh", "windowTitle"));
}

TEST_F(Screens, StoredLanguageIsUsedAtTheNextStart)
{
    {
        // The store lives only in this inner block, so it is out of scope before the host starts
        // on the same folder.
        QString e;
        auto store = SqliteStore::open(dir.filePath("kelvara.db"), &e);
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->set("language", "de").ok);
    }
    // No language is set in the options, so the stored one has to decide.
    HostOptions o;
    o.dataDir = dir.path();
    o.route = "/games/schulte";
    o.windowSize = QSize(900, 700);
    QString e;
    ASSERT_TRUE(host.start(o, &e)) << e.toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window()));
    settle();
    EXPECT_EQ(item("introStart")->property("label").toString(), QStringLiteral("Start"));
    // "Start" is a word in both English and German, so the label alone would not prove which
    // language is in use.
    EXPECT_EQ(host.data().language()->code(), QStringLiteral("de"));
}

TEST_F(Screens, GoHomeFromTheResultOpensAFreshHomeInPlaceOfTheStack)
{
    open("/");
    click("gameCard_schulte_table");
    settle();
    // Replaces the game on top of home with one that is already playing, so the stack is still two
    // deep when the result appears.
    host.router()->replace("/games/schulte?wu=1");
    settle();
    ASSERT_TRUE(game()->playToEnd());
    settle();
    click("goHome");
    settle();
    EXPECT_EQ(host.router()->currentPath(), QStringLiteral("/"));
    // A pushed home would give a depth of 3, and simply going back would show the old home. The
    // value 1 means the whole stack was replaced.
    EXPECT_EQ(host.router()->depth(), 1);
    EXPECT_TRUE(item("gameCard_schulte_table"));
    EXPECT_EQ(host.data().sessions()->getSessions().size(), 1);
}

TEST_F(Screens, ControlKitWorksWithoutWarnings)
{
    open("/");
    QQmlComponent comp(host.engine());
    // The aliases let the test reach the inner items as properties of the root. The two pressables
    // add different amounts, 1 and 100, so the total tells which of them reacted.
    comp.setData(R"(
        import QtQuick
        import Kelvara
        Item {
            width: 600; height: 400
            property int presses: 0
            property alias badge: badge
            property alias flip: flip
            property alias popups: popups
            HudBadge { id: badge; objectName: "badge"; icon: "star"; label: "Score"; value: 1; pop: true }
            TileFace { y: 50; size: 60; Text { anchors.centerIn: parent; text: "7" } }
            FlipCard {
                id: flip; objectName: "flip"; x: 100; y: 50; size: 80
                backContent: Rectangle { anchors.fill: parent; color: "#334155" }
                frontContent: Rectangle { anchors.fill: parent; color: "#f59e0b" }
                onPress: flipped = !flipped
            }
            JuicyPressable { objectName: "pressable"; x: 200; y: 50; width: 80; height: 40; onPress: presses++
                Rectangle { width: 80; height: 40; color: "red" } }
            JuicyPressable { objectName: "disabledPressable"; x: 300; y: 50; width: 80; height: 40; disabled: true; onPress: presses += 100
                Rectangle { width: 80; height: 40; color: "gray" } }
            ScorePopupLayer { id: popups; anchors.fill: parent }
        }
    )",
                 QUrl("qrc:/test/Kit.qml"));
    std::unique_ptr<QObject> obj(comp.create());
    ASSERT_TRUE(obj) << comp.errorString().toStdString();
    auto *root = qobject_cast<QQuickItem *>(obj.get());
    root->setParentItem(host.window()->contentItem());
    // Lifts the kit above the home screen in the same window, so that the clicks land on it.
    root->setZ(50);
    // The presses aim at an item's centre, which is only meaningful once the item has a size, so
    // the width is awaited too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return findVisible(root, "flip") && findVisible(root, "flip")->width() > 0; }));
    // A failed assertion in this lambda leaves only the lambda, and the test goes on. The centre
    // is mapped to scene coordinates because the click is sent to the window, not to the item.
    auto press = [&](const char *name) {
        QQuickItem *it = findVisible(root, name);
        ASSERT_TRUE(it) << name;
        QTest::mouseClick(host.window(), Qt::LeftButton, Qt::NoModifier,
                          it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint());
    };
    press("pressable");
    press("disabledPressable");
    // A disabled button that still reacted would make this 101.
    EXPECT_EQ(root->property("presses").toInt(), 1);
    press("flip");
    EXPECT_TRUE(findVisible(root, "flip")->property("flipped").toBool());
    findVisible(root, "badge")->setProperty("value", 2);
    // Functions written in QML take their untyped parameters as QVariant, so each argument is
    // wrapped as one, including the empty last one.
    QMetaObject::invokeMethod(root->property("popups").value<QObject *>(), "spawn", Q_ARG(QVariant, 100),
                              Q_ARG(QVariant, 100), Q_ARG(QVariant, "+5"), Q_ARG(QVariant, QVariant()));
    QQuickItem *layer = qobject_cast<QQuickItem *>(root->property("popups").value<QObject *>());
    // Counts the layer's direct children that show "+5". A child without a text property yields an
    // empty string and is not counted.
    auto texts = [&] {
        int n = 0;
        for (QQuickItem *c : layer->childItems())
            n += c->property("text").toString() == QLatin1String("+5") ? 1 : 0;
        return n;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return texts() == 1; }));
    // Removed after 950 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return texts() == 0; }, 3000));
}

TEST_F(Screens, TheAssessmentResultWithoutARunScoresNothing)
{
    open("/");
    // Pushed on top of home, so that Escape at the end has something to return to.
    host.router()->push("/assessment-result");
    settle();
    ASSERT_TRUE(waitItem("assessmentResult"));
    EXPECT_FALSE(item("radarChart"));
    // Nothing was played: nothing is stored.
    EXPECT_FALSE(host.data().store()->get("kelvara_assessment_history").value.has_value());
    key(Qt::Key_Escape);
    EXPECT_EQ(host.router()->currentPath(), QStringLiteral("/"));
}

namespace {
// A sound output without a device: samples move only when the test calls mix itself. A started
// voice therefore stays active until the test has drawn it out, which makes counting voices
// reliable.
struct RecordingOut : sound::AudioOut {
    sound::Mixer mix{sound::kSampleRate};
    sound::Mixer *mixer() override { return &mix; }
};
} // namespace

TEST_F(Screens, ResultCardPlaysTheWinSoundAndButtonsTap)
{
    open("/games/schulte?wu=1");
    RecordingOut out;
    sound::SoundService sound(host.data().store(), &out, nullptr);
    // The service is replaced after opening, so later sounds go to the recording mixer.
    host.data().context().sound = &sound;
    ASSERT_TRUE(game()->playToEnd());
    settle();
    ASSERT_TRUE(item("resultCard"));
    ASSERT_EQ(out.mix.activeVoices(), 1);
    // The motif is rendered a second time on its own as the reference. Comparing it sample for
    // sample also shows that a single voice passes through the mixer unscaled and without delay.
    const QVector<float> expected = sound::renderMotif(sound::motifs().value("sndWin"), sound::Wave::Sine);
    QVector<float> heard(expected.size());
    // Drawing exactly the motif's length uses up the win voice, so the one voice counted after the
    // next click is the tap.
    out.mix.mix(heard.data(), heard.size());
    EXPECT_EQ(heard, expected);
    click("playAgain"); // a button press taps
    EXPECT_EQ(out.mix.activeVoices(), 1);
    // Draws the tap to its end. The silence check further down means something only if it starts
    // from zero voices.
    QVector<float> drain(48000);
    out.mix.mix(drain.data(), drain.size());
    ASSERT_EQ(out.mix.activeVoices(), 0);
    // With sound off nothing reaches the output, not even the win.
    sound.setSoundEnabled(false);
    settle();
    click("configStart");
    settle();
    ASSERT_TRUE(game()->playToEnd());
    settle();
    EXPECT_TRUE(item("resultCard"));
    EXPECT_EQ(out.mix.activeVoices(), 0);
    // The replacement service is a local variable, so the host gets its own back before the local
    // one is destroyed.
    host.data().context().sound = host.data().sound();
}

TEST_F(Screens, TheWindowOpensAsTheProgramIsMeantToLook)
{
    // Neither size nor route is given: this is the only test here that sees the window's own
    // opening state, maximized and with its minimum size.
    HostOptions o;
    o.dataDir = dir.path();
    QString e;
    ASSERT_TRUE(host.start(o, &e)) << e.toStdString();
    QQuickWindow *w = host.window();
    ASSERT_TRUE(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // The window's title in the interface language: Russian is the
    // program's own title.
    EXPECT_EQ(w->title(), Dictionaries::builtIn().text(host.data().language()->code(), "windowTitle"));
    EXPECT_EQ(Dictionaries::builtIn().text("ru", "windowTitle"), QStringLiteral("Kelvara — когнитивные тренировки"));
    EXPECT_EQ(w->minimumSize(), QSize(720, 560));
    EXPECT_EQ(w->visibility(), QWindow::Maximized);
    EXPECT_FALSE(w->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(w->flags() & Qt::FramelessWindowHint);
}

TEST_F(Screens, ChoicesAndButtonsWorkFromTheKeyboard)
{
    open("/games/schulte");
    click("introStart");
    settle();
    GameSession *g = game();
    ASSERT_EQ(g->phase(), GameSession::Config);
    auto *schulte = g->property("typeOptions").value<OptionModel *>();
    ASSERT_TRUE(schulte);
    // Return on a focused choice chooses it, Space too.
    QQuickItem *letters = waitItem("type_letters");
    ASSERT_TRUE(letters);
    // Focus is given with the reason that Tab would give. The key is then sent to the window,
    // which passes it to the focused item.
    letters->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(host.window(), Qt::Key_Return);
    // Options are addressed by position: 1 is letters and 2 is mixed.
    EXPECT_TRUE(schulte->options()[1].selected);
    QQuickItem *mixed = waitItem("type_mixed");
    mixed->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(host.window(), Qt::Key_Space);
    EXPECT_TRUE(schulte->options()[2].selected);
    // Each choice tells assistive technology its name and state.
    EXPECT_EQ(mixed->property("text").toString(), QStringLiteral("1-A-2-B"));
    // Enter on the start button starts the play.
    QQuickItem *start = waitItem("configStart");
    start->forceActiveFocus(Qt::TabFocusReason);
    // Key_Enter is the keypad's key and Key_Return the main one, so together with the choice above
    // both are covered.
    QTest::keyClick(host.window(), Qt::Key_Enter);
    EXPECT_EQ(g->phase(), GameSession::Playing);
}
