// The contract every registered game keeps: opened through its preset
// route and played to its end by its demonstration step under virtual
// time, it saves exactly one record that passes the details check, its
// result card shows the game's figures and the tokens actually credited,
// and QML reports no warning. A new game passes it by being registered.
#include "components/gamesession.h"
#include "core/gameregistry.h"
#include "core/sessionstore.h"
#include "shell/apphost.h"
#include "shell/router.h"
#include "support/items.h"
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace kelvara;
using kelvara::test::findVisible;

namespace {

class GameContract : public ::testing::TestWithParam<BuiltGame> {};

std::string gameName(const ::testing::TestParamInfo<BuiltGame> &info) { return info.param.folder.toStdString(); }

} // namespace

TEST_P(GameContract, PresetPlayToTheEndSavesOneValidRecordAndShowsItsResult)
{
    const BuiltGame game = GetParam();
    QTemporaryDir dir;
    AppHost host;
    HostOptions o;
    o.dataDir = dir.path();
    o.route = game.route() + QStringLiteral("?wu=1");
    o.language = QStringLiteral("en");
    o.windowSize = QSize(1000, 800);
    o.virtualTime = true;
    QString e;
    ASSERT_TRUE(host.start(o, &e)) << e.toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window()));
    GameSession *session = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (session = GameSession::find(host.window()->contentItem())) != nullptr; }));
    EXPECT_FALSE(session->gameId().isEmpty()) << "the session found no catalogue entry";
    ASSERT_EQ(session->phase(), GameSession::Playing) << "a preset opening starts at once";

    ASSERT_TRUE(session->playToEnd()) << "the demonstration did not reach the result";
    ASSERT_TRUE(QTest::qWaitFor([&] { return findVisible(host.window()->contentItem(), "resultCard") != nullptr; }));

    const QList<QJsonObject> saved = host.data().sessions()->getSessions();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].value("game_type").toString(), session->gameId());
    EXPECT_TRUE(SessionStore::checkDetails(saved[0]).isEmpty())
        << SessionStore::checkDetails(saved[0]).join("; ").toStdString();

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

TEST_P(GameContract, ItsScreenIsTheOneItsCatalogueEntryNames)
{
    const BuiltGame game = GetParam();
    const Route r = resolveRoute(game.route());
    EXPECT_EQ(r.screen, game.screenFile);
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/qt/qml/Kelvara/") + game.screenFile)) << game.screenFile.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltGame, GameContract, ::testing::ValuesIn(builtGames()), gameName);
