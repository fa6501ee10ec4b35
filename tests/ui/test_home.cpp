// Home as a user meets it: the onboarding of a first start, the daily
// check-in and the celebrations of a rise, the profile switcher, the games
// of a profile by category, and every screen reached by keyboard alone.
#include "core/profileservice.h"
#include "core/sqlitestore.h"
#include "core/tokens.h"
#include "data/catalogue.h"
#include "data/profiles.h"
#include "shell/apphost.h"
#include "shell/homesession.h"
#include "shell/qmltypes.h"
#include "shell/router.h"
#include "support/items.h"
#include "support/screentest.h"
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace kelvara;
using kelvara::test::findVisible;

namespace {

class Home : public kelvara::test::ScreenTest {
protected:
    void open(const QString &route = QStringLiteral("/"), const QString &profile = {}, bool onboarded = true)
    {
        Open how;
        how.size = QSize(1100, 800);
        how.profile = profile;
        how.onboarded = onboarded;
        ScreenTest::open(route, how);
    }
};

} // namespace

TEST_F(Home, AFirstStartShowsTheOnboardingUntilItIsFinishedOrSkipped)
{
    open("/", {}, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.router()->currentPath() == QStringLiteral("/onboarding"); }));
    settle();
    EXPECT_EQ(host.router()->depth(), 1); // home is not kept behind it
    ASSERT_TRUE(waitItem("onboardingSlide"));
    EXPECT_EQ(item("onboardingStep")->property("text").toString(), QStringLiteral("1 / 5"));
    for (int slide = 2; slide <= 5; ++slide) {
        click("onboardingNext");
        EXPECT_EQ(item("onboardingStep")->property("text").toString(), QStringLiteral("%1 / 5").arg(slide));
    }
    // The last slide has no skip, and it promises no copy in a cloud.
    EXPECT_FALSE(item("onboardingSkip"));
    EXPECT_FALSE(item("onboardingBody")->property("text").toString().contains("cloud"));
    EXPECT_EQ(stored("kelvara_onboarded"), QStringLiteral("(none)"));
    click("onboardingNext");
    EXPECT_EQ(host.router()->currentPath(), QStringLiteral("/"));
    EXPECT_EQ(stored("kelvara_onboarded"), QStringLiteral("true"));
    ASSERT_TRUE(waitItem("gameCard_schulte_table"));

    // Replayed from the settings, skipping on the first slide stores the
    // flag just as finishing does.
    ASSERT_TRUE(host.data().store()->remove("kelvara_onboarded").ok);
    host.router()->replace("/");
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.router()->currentPath() == QStringLiteral("/onboarding"); }));
    settle();
    click("onboardingSkip");
    EXPECT_EQ(host.router()->currentPath(), QStringLiteral("/"));
    EXPECT_EQ(stored("kelvara_onboarded"), QStringLiteral("true"));
}

TEST(HomeSession, TheCheckInPaysOnceADayAndARiseIsCelebrated)
{
    QTemporaryDir dir;
    DataHost data;
    QString e;
    ASSERT_TRUE(data.open(dir.path(), &e)) << e.toStdString();
    HomeSession home;
    home.attach(&data.context());
    QSignalSpy streaks(&home, &HomeSession::streakAwarded);
    QSignalSpy levels(&home, &HomeSession::levelUp);
    home.visit();
    ASSERT_EQ(streaks.size(), 1);
    EXPECT_EQ(streaks[0][0].toInt(), 1);
    EXPECT_GT(streaks[0][1].toInt(), 0);
    EXPECT_EQ(home.streak(), 1);
    const int afterCheckIn = home.tokens();
    EXPECT_EQ(afterCheckIn, streaks[0][1].toInt());
    EXPECT_EQ(levels.size(), 0); // nothing was shown before: no rise

    // The same day again: no award, no toast.
    home.visit();
    EXPECT_EQ(streaks.size(), 1);
    EXPECT_EQ(home.tokens(), afterCheckIn);

    // Crossing 80 tokens reaches level 1 and is celebrated once.
    data.tokens()->addTokens("free", 80 - afterCheckIn - 1);
    home.visit();
    EXPECT_EQ(levels.size(), 0);
    EXPECT_EQ(home.level(), 0);
    EXPECT_EQ(home.levelPercent(), 99);
    data.tokens()->addTokens("free", 1);
    home.visit();
    ASSERT_EQ(levels.size(), 1);
    EXPECT_EQ(levels[0][0].toInt(), 1);
    EXPECT_EQ(levels[0][1].toString(), levelInfo(80).titleKey);
    home.visit();
    EXPECT_EQ(levels.size(), 1);

    // A new home starts with nothing shown: no rise to celebrate.
    HomeSession fresh;
    fresh.attach(&data.context());
    QSignalSpy freshLevels(&fresh, &HomeSession::levelUp);
    fresh.visit();
    EXPECT_EQ(freshLevels.size(), 0);
    EXPECT_EQ(fresh.level(), 1);
}

TEST_F(Home, ReturningWithABalanceOverALevelShowsTheLevelUp)
{
    open();
    ASSERT_TRUE(waitItem("tokenPill"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("streakToast") != nullptr; }));
    EXPECT_TRUE(item("streakToastLabel")->property("text").toString().startsWith(QStringLiteral("🔥 Streak 1 · +")));
    host.data().tokens()->addTokens("free", 100);
    host.router()->push("/statistics");
    settle();
    host.router()->back();
    settle();
    ASSERT_TRUE(waitItem("levelUpOverlay"));
    EXPECT_EQ(item("levelUpLabel")->property("text").toString(), QStringLiteral("Level 1!"));
    EXPECT_EQ(item("playerLevel")->property("text").toString(), QStringLiteral("Lv 1"));
}

TEST(HomeSections, GamesOfOneCategoryMakeOneSection)
{
    data::Profile p;
    const data::Catalogue &cat = data::Catalogue::builtIn();
    for (const data::Game &g : cat.games())
        if (g.category == QLatin1String("logic") && !g.hideFromMenu && p.allowedGames.size() < 3)
            p.allowedGames << g.id;
    ASSERT_EQ(p.allowedGames.size(), 3);
    // Picture pairs is offered to every profile: it brings its own section.
    const QVariantList sections = sectionsForProfile(p);
    QStringList ids;
    for (const QVariant &s : sections)
        ids << s.toMap().value("id").toString();
    EXPECT_EQ(ids, QStringList({cat.byId("picture_pairs")->category, "logic"}));
    EXPECT_EQ(sections[1].toMap().value("games").toList().size(), 3);
}

TEST_F(Home, TheSwitcherNeverListsTheOwnersProfile)
{
    open("/", "tavrel");
    click("profileChip");
    ASSERT_TRUE(waitItem("profileSwitcher"));
    EXPECT_FALSE(item("profileCard_tavrel"));
    ASSERT_TRUE(item("profileCard_kids"));
    click("profileCard_kids");
    EXPECT_EQ(host.data().profiles()->profile().id, QStringLiteral("kids"));
    EXPECT_EQ(stored("kelvara_active_profile"), QStringLiteral("kids"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !item("profileSwitcher"); }));
    EXPECT_FALSE(item("gameCard_stroop")); // not a game of the kids profile
    EXPECT_TRUE(item("gameCard_schulte_table"));
}

// Tab reaches every control of home; Enter opens its screen and Escape
// comes back.
TEST_F(Home, EveryScreenIsReachedByKeyboardAlone)
{
    open();
    struct Target {
        const char *control;
        const char *path; // empty: a sheet opens over home
    } targets[] = {
        {"tokenPill", "/shop"},
        {"profileChip", ""},
        {"homeProfileButton", ""},
        {"homeAchievementsButton", "/achievements"},
        {"homeShopButton", "/shop"},
        {"homeStatisticsButton", "/statistics"},
        {"homeSettingsButton", "/settings"},
        {"eyeGymCard", "/games/eye-gym"},
        {"gameCard_schulte_table", "/games/schulte"},
    };
    for (const Target &t : targets) {
        SCOPED_TRACE(t.control);
        bool reached = false;
        for (int presses = 0; presses < 80 && !reached; ++presses) {
            key(Qt::Key_Tab);
            QQuickItem *focus = host.window()->activeFocusItem();
            reached = focus && focus->objectName() == QLatin1String(t.control);
        }
        ASSERT_TRUE(reached);
        key(Qt::Key_Return);
        if (*t.path) {
            EXPECT_EQ(host.router()->currentPath(), QString(t.path));
            if (QString(t.path) == QLatin1String("/shop"))
                EXPECT_TRUE(waitItem("shopScreen"));
        } else {
            EXPECT_TRUE(waitItem("profileSwitcher"));
        }
        key(Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !item("profileSwitcher"); }));
        EXPECT_EQ(host.router()->currentPath(), QStringLiteral("/"));
        EXPECT_EQ(host.router()->depth(), 1);
    }
    // Every round button carries its name for assistive technology.
    EXPECT_EQ(item("homeStatisticsButton")->property("accessibleName").toString(), QStringLiteral("Statistics"));
}
