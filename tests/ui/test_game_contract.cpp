// The contract every registered game keeps: opened through its preset
// route and played to its end by its demonstration step under virtual
// time, it saves exactly one record that passes the details check, its
// result card shows the game's figures and the tokens actually credited,
// and QML reports no warning. Opened with hostile values for every route
// parameter it reads, it plays what it plays without them. Played by its
// player (a person's keys, presses, typing and drags, and nothing else;
// once with the pointer and keys, once with the keyboard alone), it saves a
// record whose counts are what the player did. A new game passes it by
// being registered with its player.
#include "components/gamesession.h"
#include "core/gameregistry.h"
#include "core/sessionstore.h"
#include "data/detailsschema.h"
#include "kelvara_version.h"
#include "shell/apphost.h"
#include "shell/router.h"
#include "support/items.h"
#include "support/playedrecord.h"
#include "support/player.h"
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <iostream>

using namespace kelvara;

namespace kelvara {
// A game in a test's log: its folder.
void PrintTo(const BuiltGame &game, std::ostream *os) { *os << game.folder.toStdString(); }
} // namespace kelvara
using kelvara::test::findVisible;

namespace {

class GameContract : public ::testing::TestWithParam<BuiltGame> {};

// Test names allow letters, digits and underscores only.
std::string gameName(const ::testing::TestParamInfo<BuiltGame> &info)
{
    return QString(info.param.folder).replace(u'-', u'_').toStdString();
}

// A route opened in a program of its own on virtual time, with its session.
struct OpenGame {
    QTemporaryDir dir;
    AppHost host;
    GameSession *session = nullptr;

    void open(const QString &route)
    {
        QString e;
        ASSERT_TRUE(host.start(kelvara::test::gamePlayOptions(dir.path(), route), &e)) << e.toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window()));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return (session = GameSession::find(host.window()->contentItem())) != nullptr;
        })) << route.left(200).toStdString();
    }
    QList<QJsonObject> saved() { return host.data().sessions()->getSessions(); }
};

// The stored details keys the codebook does not describe, as "game: key".
QStringList keysOutsideTheCodebook(const QJsonObject &record)
{
    QStringList out;
    const QString type = record.value("game_type").toString();
    const QJsonObject details = record.value("details").toObject();
    for (auto it = details.begin(); it != details.end(); ++it)
        if (!data::detailsEntry(type, it.key()))
            out << type + ": " + it.key();
    return out;
}

} // namespace

TEST_P(GameContract, PresetPlayToTheEndSavesOneValidRecordAndShowsItsResult)
{
    const BuiltGame game = GetParam();
    OpenGame g;
    ASSERT_NO_FATAL_FAILURE(g.open(game.route() + QStringLiteral("?wu=1")));
    AppHost &host = g.host;
    GameSession *session = g.session;
    EXPECT_FALSE(session->gameId().isEmpty()) << "the session found no catalogue entry";
    if (!session->startsOnPreset()) {
        // A game that reads no preset opens at its introduction; started
        // as a user would.
        EXPECT_EQ(session->phase(), GameSession::Intro);
        session->openConfig();
        session->start();
    }
    ASSERT_EQ(session->phase(), GameSession::Playing) << "a preset opening starts at once";

    ASSERT_TRUE(session->playToEnd()) << "the demonstration did not reach the result";
    ASSERT_TRUE(QTest::qWaitFor([&] { return findVisible(host.window()->contentItem(), "resultCard") != nullptr; }));

    const QList<QJsonObject> saved = host.data().sessions()->getSessions();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(session->recordTypes().contains(saved[0].value("game_type").toString()))
        << saved[0].value("game_type").toString().toStdString();
    EXPECT_TRUE(SessionStore::checkDetails(saved[0]).isEmpty())
        << SessionStore::checkDetails(saved[0]).join("; ").toStdString();
    EXPECT_TRUE(keysOutsideTheCodebook(saved[0]).isEmpty())
        << "details keys without a codebook entry: " << keysOutsideTheCodebook(saved[0]).join(", ").toStdString();

    QQuickItem *card = findVisible(host.window()->contentItem(), "resultCard");
    EXPECT_FALSE(session->resultFigures().isEmpty());
    for (const QVariant &f : session->resultFigures()) {
        const QString label = f.toMap().value("labelKey").toString();
        QQuickItem *value = findVisible(card, "resultValue_" + label);
        ASSERT_TRUE(value) << "figure " << label.toStdString() << " is not on the card";
        EXPECT_TRUE(value->property("text").toString().startsWith(f.toMap().value("value").toString()));
    }
    QQuickItem *pill = findVisible(host.window()->contentItem(), "tokenPillText");
    if (session->tokensCredited() > 0)
        EXPECT_EQ(pill ? pill->property("text").toString() : QString(),
                  QStringLiteral("+%1 earned").arg(session->tokensCredited()));
    else
        EXPECT_FALSE(pill);
    EXPECT_TRUE(host.warnings().isEmpty()) << host.warnings().join("\n").toStdString();
}

TEST_P(GameContract, HostileRouteParametersPlayWhatThePlayOffersWithoutThem)
{
    // The baseline: the preset play with no parameters, and the names of
    // the parameters the game reads.
    const BuiltGame game = GetParam();
    QJsonObject baseline;
    QStringList names;
    {
        OpenGame g;
        ASSERT_NO_FATAL_FAILURE(g.open(game.route() + QStringLiteral("?wu=1")));
        names = g.session->paramsRead();
        names.removeAll(QStringLiteral("wu"));
        if (!g.session->startsOnPreset())
            g.session->start();
        ASSERT_TRUE(g.session->playToEnd());
        ASSERT_EQ(g.saved().size(), 1);
        baseline = g.saved().first();
    }
    const QStringList hostile = {"0",
                                 "-1",
                                 "99999999999999999999",
                                 "0x10",
                                 "1e3",
                                 "NaN",
                                 "Infinity",
                                 "-0",
                                 "1.5",
                                 " 300 ",
                                 "banana",
                                 "%00",
                                 "\u0000",
                                 "<b>x</b>",
                                 QString(100000, '9'),
                                 QString(4096, QChar(0x0416))};
    for (const QString &value : hostile) {
        SCOPED_TRACE(value.left(40).toStdString());
        QUrlQuery q;
        q.addQueryItem(QStringLiteral("wu"), QStringLiteral("1"));
        for (const QString &name : std::as_const(names))
            q.addQueryItem(name, value);
        OpenGame g;
        ASSERT_NO_FATAL_FAILURE(g.open(game.route() + QLatin1Char('?') + q.toString(QUrl::FullyEncoded)));
        if (!g.session->startsOnPreset())
            g.session->start();
        EXPECT_EQ(g.session->phase(), GameSession::Playing);
        ASSERT_TRUE(g.session->playToEnd()) << "the play did not reach its end";
        const QList<QJsonObject> saved = g.saved();
        ASSERT_EQ(saved.size(), 1);
        for (const char *field : {"game_type", "difficulty", "mode"})
            EXPECT_EQ(saved[0].value(field), baseline.value(field)) << field;
        EXPECT_TRUE(SessionStore::checkDetails(saved[0]).isEmpty());
        EXPECT_TRUE(g.host.warnings().isEmpty()) << g.host.warnings().join("\n").toStdString();

        // The same value as the preset mark opens the game as a user would
        // (nothing starts, nothing is saved).
        OpenGame plain;
        ASSERT_NO_FATAL_FAILURE(
            plain.open(game.route() + QStringLiteral("?wu=") + QString::fromLatin1(QUrl::toPercentEncoding(value))));
        EXPECT_NE(plain.session->phase(), GameSession::Playing);
        EXPECT_TRUE(plain.saved().isEmpty());
        EXPECT_TRUE(plain.host.warnings().isEmpty()) << plain.host.warnings().join("\n").toStdString();
    }
}

TEST_P(GameContract, ItsScreenIsTheOneItsCatalogueEntryNames)
{
    const BuiltGame game = GetParam();
    const Route r = resolveRoute(game.route());
    EXPECT_EQ(r.screen, game.screenFile);
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/qt/qml/Kelvara/") + game.screenFile)) << game.screenFile.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltGame, GameContract, ::testing::ValuesIn(builtGames()), gameName);

// --- played by a person's hands ---

namespace {

struct PlayKind {
    BuiltGame game;
    bool keyboardOnly;
};

void PrintTo(const PlayKind &kind, std::ostream *os)
{
    *os << kind.game.folder.toStdString() << (kind.keyboardOnly ? ", keyboard only" : ", keys and pointer");
}

std::string playName(const ::testing::TestParamInfo<PlayKind> &info)
{
    return QString(info.param.game.folder).replace(u'-', u'_').toStdString()
           + (info.param.keyboardOnly ? "_keyboard_only" : "_keys_and_pointer");
}

QList<PlayKind> everyPlay()
{
    QList<PlayKind> out;
    for (const BuiltGame &g : builtGames())
        for (bool keys : {false, true})
            out.append({g, keys});
    return out;
}

class GamePlayer : public ::testing::TestWithParam<PlayKind> {};

} // namespace

TEST_P(GamePlayer, PlaysToARecordThatCountsWhatThePlayerDid)
{
    const PlayKind kind = GetParam();
    const kelvara::test::PlayerFn play = kelvara::test::playerFor(kind.game.folder);
    ASSERT_TRUE(play) << "the game has no player (PLAYER in its kelvara_add_game)";
    kelvara::test::WarningLog log;
    OpenGame g;
    ASSERT_NO_FATAL_FAILURE(g.open(kind.game.route() + QStringLiteral("?wu=1")));
    kelvara::test::TestEventHands hands;
    const quint32 seed = qHash(kind.game.folder) ^ (kind.keyboardOnly ? 0x5eedu : 0u);
    kelvara::test::Player p(g.host.window(), g.host.data().context().virtualTime, hands, seed, kind.keyboardOnly);
    play(p);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(p.waitUntil([&] { return p.atResult(); }, 5000)) << "the play did not reach its result card";

    const QList<QJsonObject> saved = g.saved();
    ASSERT_EQ(saved.size(), p.expectedRecords);
    for (const QJsonObject &r : saved) {
        EXPECT_TRUE(SessionStore::checkDetails(r).isEmpty()) << SessionStore::checkDetails(r).join("; ").toStdString();
        EXPECT_TRUE(keysOutsideTheCodebook(r).isEmpty())
            << "details keys without a codebook entry: " << keysOutsideTheCodebook(r).join(", ").toStdString();
    }
    const QJsonObject last = saved.last();
    kelvara::test::expectWhatThePlayerDid(last, p);
    // Who played, with which build, and where the onsets came from.
    const ActiveProfile &profile = *g.host.data().context().profile;
    EXPECT_EQ(last.value("profile_id").toString(), profile.profileId.value_or(QString()));
    EXPECT_EQ(last.value("person").toString(), profile.person.value_or(QString()));
    EXPECT_EQ(last.value("app_version").toString(), QStringLiteral(KELVARA_VERSION));
    // Onsets come from the window's frames where the game had them, and
    // the summary says which; a summary of frames has its figures.
    const QString source = last.value("onset_source").toString();
    EXPECT_TRUE(source == "frame" || source == "immediate") << source.toStdString();
    if (source == "immediate")
        EXPECT_FALSE(last.contains("frame_interval_ms"));
    // Each answered trial names the key or the pointer that gave it.
    const QList<rt::TrialRow> trials =
        rt::trialsFromJson(g.host.data().sessions()->trialsOf(last.value("id").toString()));
    int answered = 0, named = 0;
    for (const rt::TrialRow &t : trials) {
        EXPECT_FALSE(t.wallTime.isEmpty()) << "trial " << t.trial;
        if (!t.rtMs || t.response.isEmpty())
            continue;
        ++answered;
        named += t.responseDevice.startsWith("key:") || t.responseDevice == "mouse" ? 1 : 0;
        if (kind.keyboardOnly && !t.responseDevice.isEmpty())
            EXPECT_TRUE(t.responseDevice.startsWith("key:")) << t.responseDevice.toStdString();
    }
    std::cout << "[devices] " << kind.game.folder.toStdString() << ": " << named << " of " << answered
              << " answered trials named\n";

    // Every figure of the card as the session offers it.
    QQuickItem *card = p.find("resultCard");
    const QVariantList figures = p.shown("resultFigures").toList();
    EXPECT_FALSE(figures.isEmpty());
    for (const QVariant &f : figures) {
        const QString label = f.toMap().value("labelKey").toString();
        QQuickItem *value = findVisible(card, "resultValue_" + label);
        ASSERT_TRUE(value) << "figure " << label.toStdString() << " is not on the card";
        EXPECT_TRUE(value->property("text").toString().startsWith(f.toMap().value("value").toString()));
    }
    std::cout << "[player] " << kind.game.folder.toStdString() << (kind.keyboardOnly ? " (keys only)" : "") << ": "
              << p.summary().toStdString() << "; stored errors " << last.value("errors").toInt() << ", score "
              << last.value("score").toDouble() << ", mode " << last.value("mode").toString().toStdString() << "\n";
    EXPECT_TRUE(g.host.warnings().isEmpty()) << g.host.warnings().join("\n").toStdString();
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltGame, GamePlayer, ::testing::ValuesIn(everyPlay()), playName);

// Escape leaves every game from its play, as the back button does: the
// screen goes, nothing is saved.
TEST_P(GameContract, EscapeLeavesThePlayAndSavesNothing)
{
    const BuiltGame game = GetParam();
    kelvara::test::WarningLog log;
    OpenGame g;
    ASSERT_NO_FATAL_FAILURE(g.open(game.route() + QStringLiteral("?wu=1")));
    kelvara::test::TestEventHands hands;
    kelvara::test::Player p(g.host.window(), g.host.data().context().virtualTime, hands, 1, true);
    ASSERT_TRUE(p.startPlay());
    p.wait(1500); // into the first trial
    p.key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return GameSession::find(g.host.window()->contentItem()) == nullptr; }, 3000))
        << "the game is still on screen";
    EXPECT_TRUE(g.saved().isEmpty());
    EXPECT_TRUE(g.host.warnings().isEmpty()) << g.host.warnings().join("\n").toStdString();
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join("\n").toStdString();
}
