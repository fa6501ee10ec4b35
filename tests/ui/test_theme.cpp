// The theme and the profiles as the screens read them: each profile's mood
// and accent, the accent worn from the shop, the light/dark flip for this run
// (cleared by a profile change), the stored colour-blind choice, and the
// games home offers.
#include "core/profileservice.h"
#include "data/catalogue.h"
#include "data/profiles.h"
#include "shell/qmltypes.h"
#include "support/failingstore.h"
#include "support/tempstore.h"
#include <gtest/gtest.h>

using namespace kelvara;
using kelvara::test::FailingStore;
using kelvara::test::TempStore;

TEST(Theme, ProfileLookFlipAndTheOverrideClearedByASwitch)
{
    ThemeObject theme(nullptr);
    theme.setProfile("chess", false);
    EXPECT_TRUE(theme.isDark());
    EXPECT_EQ(theme.primary(), QColor("#eab308"));
    EXPECT_EQ(theme.background(), QColor("#000000"));
    theme.toggleTheme();
    EXPECT_FALSE(theme.isDark());
    EXPECT_EQ(theme.primary(), QColor("#eab308")); // the accent stays
    EXPECT_EQ(theme.background(), QColor("#F5F5F7"));
    theme.toggleTheme();
    theme.toggleTheme();
    theme.setProfile("kids", false);
    EXPECT_FALSE(theme.isDark());
    EXPECT_EQ(theme.primary(), QColor("#10b981"));
    theme.setProfile("tavrel", false); // the flip of kids does not carry over
    EXPECT_TRUE(theme.isDark());
}

TEST(Theme, TheColourBlindChoiceIsReadAndStored)
{
    TempStore temp;
    ThemeObject fresh(nullptr);
    fresh.useStore(temp.store.get());
    EXPECT_FALSE(fresh.colorblind());
    fresh.setColorblind(true);
    EXPECT_EQ(temp.store->get("kelvara_colorblind").value, QStringLiteral("true"));
    ThemeObject later(nullptr);
    later.useStore(temp.store.get());
    EXPECT_TRUE(later.colorblind());
    later.setColorblind(false);
    EXPECT_EQ(temp.store->get("kelvara_colorblind").value, QStringLiteral("false"));
}

// The accent a profile wears from the shop replaces its own, for that
// profile only; a store that cannot be read keeps the accent shown.
TEST(Theme, AWornAccentBelongsToTheProfileThatWearsIt)
{
    TempStore temp;
    ASSERT_TRUE(temp.store->set("kelvara_cosmetics_equipped_chess", R"({"accent":"accent_ocean"})").ok);
    ActiveProfile published;
    ProfileService profiles(temp.store.get(), &published);
    ASSERT_TRUE(profiles.switchProfile("chess"));
    ThemeObject theme(nullptr);
    theme.useStore(temp.store.get());
    theme.followProfiles(&profiles, false);
    EXPECT_EQ(theme.primary(), QColor("#0aa6ff"));
    EXPECT_EQ(theme.cosmeticAccent(), QStringLiteral("#0aa6ff"));
    EXPECT_TRUE(theme.isDark());

    theme.toggleTheme();
    EXPECT_FALSE(theme.themeFromProfile());
    ASSERT_TRUE(profiles.switchProfile("kids"));
    EXPECT_TRUE(theme.themeFromProfile());
    EXPECT_FALSE(theme.isDark());
    EXPECT_EQ(theme.primary(), QColor("#10b981"));
    EXPECT_TRUE(theme.cosmeticAccent().isEmpty());

    ASSERT_TRUE(profiles.switchProfile("chess"));
    EXPECT_EQ(theme.primary(), QColor("#0aa6ff"));
    ASSERT_TRUE(temp.store->remove("kelvara_cosmetics_equipped_chess").ok);
    EXPECT_EQ(theme.primary(), QColor("#0aa6ff")); // until the shop asks
    theme.refreshCosmeticAccent();
    EXPECT_EQ(theme.primary(), QColor("#eab308"));

    // What is no accent of the shop, or no object at all, wears nothing.
    const char *unworn[] = {R"({"accent":"sound_retro"})", R"({"accent":"accent_plaid"})", R"({"accent":7})",
                            "not json", "[\"accent_gold\"]"};
    for (const char *stored : unworn) {
        SCOPED_TRACE(stored);
        ASSERT_TRUE(temp.store->set("kelvara_cosmetics_equipped_chess", stored).ok);
        theme.refreshCosmeticAccent();
        EXPECT_EQ(theme.primary(), QColor("#eab308"));
    }

    ASSERT_TRUE(temp.store->set("kelvara_cosmetics_equipped_chess", R"({"accent":"accent_rose"})").ok);
    theme.refreshCosmeticAccent();
    FailingStore failing(temp.store.get());
    failing.failing = {"get"};
    ThemeObject reading(nullptr);
    reading.useStore(temp.store.get());
    reading.setProfile("chess", false);
    EXPECT_EQ(reading.primary(), QColor("#ff4d8d"));
    reading.useStore(&failing);
    reading.refreshCosmeticAccent();
    EXPECT_EQ(reading.primary(), QColor("#ff4d8d"));
}

// Home's sections follow the active profile: its games in catalogue order,
// rebuilt on a switch; an id that is no profile changes nothing.
TEST(Profiles, SectionsFollowTheActiveProfile)
{
    TempStore temp;
    ActiveProfile published;
    ProfileService service(temp.store.get(), &published);
    service.load();
    ProfilesObject profiles(&service, nullptr);
    EXPECT_EQ(profiles.profiles().size(), data::profiles().size());
    auto listed = [&] {
        QStringList ids;
        for (const QVariant &section : profiles.sections())
            for (const QVariant &g : section.toMap().value("games").toList())
                ids << g.toMap().value("id").toString();
        return ids;
    };
    auto expected = [](const QString &id) {
        QStringList ids;
        const data::Catalogue &cat = data::Catalogue::builtIn();
        for (const data::Category &c : cat.categories())
            for (const QString &g : data::filterAllowedGames(*data::profileById(id)))
                if (cat.byId(g)->category == c.id && !cat.byId(g)->hideFromMenu)
                    ids << g;
        return ids;
    };
    EXPECT_EQ(profiles.active().value("id"), QStringLiteral("free"));
    EXPECT_EQ(listed(), expected("free"));
    int changes = 0;
    QObject::connect(&profiles, &ProfilesObject::changed, [&] { ++changes; });
    EXPECT_FALSE(profiles.switchProfile("nobody"));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(profiles.switchProfile("chess"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(profiles.active().value("nameKey"), QStringLiteral("profileName_chess"));
    EXPECT_EQ(listed(), expected("chess"));
    EXPECT_TRUE(listed().contains("picture_pairs")); // offered to every profile
    EXPECT_FALSE(profiles.isGameAllowed("stroop"));
    EXPECT_EQ(temp.store->get("kelvara_active_profile").value, QStringLiteral("chess"));
}
