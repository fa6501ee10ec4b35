// The theme as the screens read it: each profile's mood and accent, the
// light/dark flip for this run (cleared by a profile change) and the stored
// colour-blind choice.
#include "shell/qmltypes.h"
#include "support/tempstore.h"
#include <gtest/gtest.h>

using namespace kelvara;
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
