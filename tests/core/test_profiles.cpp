// The training profiles: their table, the games each offers, and the active
// profile's start-up, switching and publishing.
#include "core/profileservice.h"
#include "data/catalogue.h"
#include "support/failingstore.h"
#include "support/logcapture.h"
#include "support/tempstore.h"
#include <QFile>

using namespace kelvara;
using namespace kelvara::test;

TEST(Profiles, TheTableIsCompleteAndNamesOnlyCatalogueGames)
{
    ASSERT_EQ(data::profiles().size(), 12);
    EXPECT_EQ(data::profilesInGroup("themed").size(), 12);
    EXPECT_TRUE(data::profilesInGroup("personal").isEmpty());
    QStringList routes;
    for (const QString &id : data::gameIds())
        routes << data::Catalogue::builtIn().byId(id)->route;
    for (const data::Profile &p : data::profiles()) {
        SCOPED_TRACE(p.id.toStdString());
        EXPECT_FALSE(p.person.isEmpty());
        EXPECT_TRUE(p.allGames || !p.allowedGames.isEmpty());
        for (const QString &g : p.allowedGames)
            EXPECT_TRUE(data::gameIds().contains(g)) << g.toStdString();
        for (const auto *list : {&p.morningPlaylist, &p.eveningPlaylist})
            for (const data::PlaylistStep &s : *list) {
                EXPECT_TRUE(data::gameIds().contains(s.gameId)) << s.gameId.toStdString();
                EXPECT_EQ(s.gameRoute, data::Catalogue::builtIn().byId(s.gameId)->route);
                EXPECT_GT(s.estDurationSec, 0);
            }
    }
    const data::Profile &tavrel = *data::profileById("tavrel");
    EXPECT_EQ(tavrel.tier, QStringLiteral("owner"));
    EXPECT_TRUE(tavrel.morningPlaylist.isEmpty());
    const data::Profile &polyglot = *data::profileById("polyglot");
    ASSERT_FALSE(polyglot.morningPlaylist.isEmpty());
    EXPECT_EQ(polyglot.morningPlaylist[0].mode, QStringLiteral("translation"));
    EXPECT_EQ(polyglot.morningPlaylist[0].settings.value("targetLang"), QVariant("en"));
    EXPECT_EQ(polyglot.morningPlaylist[0].settings.value("pairCount"), QVariant(15));
}

TEST(Profiles, GamesOnOfferFollowTheListInCatalogueOrder)
{
    const data::Profile &chess = *data::profileById("chess");
    EXPECT_TRUE(data::isGameAllowed(chess, "picture_pairs")); // always, though not listed
    EXPECT_FALSE(data::isGameAllowed(chess, "stroop"));
    EXPECT_EQ(data::filterAllowedGames(chess),
              QStringList({"schulte_table", "picture_pairs", "corsi", "sudoku", "pattern", "set_game",
                           "mental_rotation", "tower_london", "choice_rt", "cpt"}));
    EXPECT_EQ(data::filterAllowedGames(*data::profileById("nzt48")), data::gameIds());
}

TEST(ProfileService, StartUpFromEmptyStoredUnknownAndRetiredIds)
{
    const struct {
        const char *stored; // nullptr: nothing stored
        const char *active;
        const char *storedAfter;
    } cases[] = {
        {nullptr, "free", nullptr},
        {"chess", "chess", "chess"},
        {"no_such_profile", "free", "no_such_profile"},
        {"guest", "free", "free"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(empty)");
        TempStore temp;
        if (c.stored)
            ASSERT_TRUE(temp.store->set(kActiveProfileKey, c.stored).ok);
        ActiveProfile published;
        ProfileService service(temp.store.get(), &published);
        EXPECT_FALSE(service.ready());
        service.load();
        EXPECT_TRUE(service.ready());
        EXPECT_EQ(service.profile().id, QString(c.active));
        EXPECT_EQ(published.profileId, QString(c.active));
        EXPECT_EQ(published.person, data::profileById(c.active)->person);
        EXPECT_EQ(published.themed, true);
        const auto after = temp.store->get(kActiveProfileKey).value;
        EXPECT_EQ(after.has_value(), c.storedAfter != nullptr);
        if (c.storedAfter)
            EXPECT_EQ(*after, QString(c.storedAfter));
    }
}

TEST(ProfileService, SwitchingStoresPublishesAndIgnoresUnknownIds)
{
    TempStore temp;
    ActiveProfile published;
    ProfileService service(temp.store.get(), &published);
    service.load();
    int changes = 0;
    QObject::connect(&service, &ProfileService::changed, [&] { ++changes; });
    EXPECT_FALSE(service.switchProfile("nobody"));
    EXPECT_EQ(service.profile().id, QStringLiteral("free"));
    EXPECT_TRUE(service.switchProfile("kids"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(published.person, data::profileById("kids")->person);
    EXPECT_EQ(temp.store->get(kActiveProfileKey).value, QStringLiteral("kids"));

    // A failed write keeps the profile for this run and is logged.
    FailingStore failing(temp.store.get());
    failing.failing = {"set", "multiSet"};
    ProfileService broken(&failing, &published);
    LogCapture log;
    EXPECT_TRUE(broken.switchProfile("chess"));
    EXPECT_EQ(broken.profile().id, QStringLiteral("chess"));
    EXPECT_TRUE(log.contains("ProfileContext save failed:"));
}

TEST(Profiles, EveryProfileHasItsBadgeAndLogo)
{
    for (const data::Profile &p : data::profiles()) {
        SCOPED_TRACE(p.id.toStdString());
        EXPECT_TRUE(QFile::exists(data::profileBadge(p.id)));
        EXPECT_TRUE(QFile::exists(data::logoForProfile(p.id)));
    }
    EXPECT_EQ(data::logoForProfile("kids"), QStringLiteral(":/images/logos/logo_3.svg"));
    EXPECT_EQ(data::logoForProfile("women"), QStringLiteral(":/images/logos/logo_0.svg"));
    EXPECT_EQ(data::logoForProfile("nobody"), QStringLiteral(":/images/logos/logo_6.svg"));
    EXPECT_TRUE(data::profileBadge("").isEmpty());
    EXPECT_TRUE(data::profileBadge("nobody").isEmpty());
}
