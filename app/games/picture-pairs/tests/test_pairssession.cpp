// Picture pairs' session: the preset round and its record, the game mode's
// levels each saved with its own points, and the theme by profile.
#include "../pairssession.h"
#include "support/gameharness.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(PairsSession, APresetPlaysOneRoundWithPhotoMemory)
{
    struct Case {
        QVariantMap params;
        const char *difficulty, *mode;
    };
    const QList<Case> cases = {
        {{}, "6 pairs", "photo-3000ms"},
        {{{"pairsCount", "12"}, {"previewMs", "1500"}}, "12 pairs", "photo-1500ms"},
        {{{"pairsCount", "13"}, {"previewMs", "7"}}, "6 pairs", "photo-3000ms"},
        {{{"pairsCount", "0"}, {"previewMs", "500"}}, "6 pairs", "photo-500ms"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.difficulty);
        GameHarness h("en", {}, 0.37);
        QVariantMap params = c.params;
        params.insert("wu", "1");
        auto g = h.open<PairsSession>(params);
        ASSERT_EQ(g->phase(), GameSession::Playing);
        EXPECT_FALSE(g->gameMode());
        ASSERT_TRUE(g->playToEnd());
        const QJsonObject s = h.saved().value(0);
        const QJsonObject d = s.value("details").toObject();
        EXPECT_EQ(s.value("difficulty").toString(), c.difficulty);
        EXPECT_EQ(s.value("mode").toString(), c.mode);
        EXPECT_EQ(d.value("optimal").toInt(), QString(c.difficulty).section(' ', 0, 0).toInt());
        EXPECT_EQ(d.value("moves").toInt(), d.value("optimal").toInt());
        EXPECT_EQ(d.value("extra_moves").toInt(), 0);
        EXPECT_TRUE(d.value("photo_memory_mode").toBool());
    }
}

TEST(PairsSession, EachGameLevelIsSavedWithItsOwnPoints)
{
    GameHarness h("en", {}, 0.37);
    auto g = h.open<PairsSession>();
    g->openConfig();
    ASSERT_TRUE(g->gameMode());
    g->start();
    ASSERT_EQ(g->pairs(), 4);
    for (int level = 1; level <= 2; ++level) {
        h.time.advance(pairs::levelPreviewMs(level));
        while (g->matched() < g->pairs()) {
            h.time.advance(1000);
            if (!g->demoStep())
                h.time.advanceToNextTimer();
        }
        ASSERT_TRUE(g->banner()) << level;
        h.time.advance(pairs::kBannerMs);
    }
    EXPECT_EQ(g->level(), 3);
    EXPECT_EQ(g->pairs(), 6);
    EXPECT_EQ(g->phase(), GameSession::Playing);
    const QList<QJsonObject> saved = h.saved();
    ASSERT_EQ(saved.size(), 2);
    int total = 0;
    for (const QJsonObject &s : saved) {
        const QJsonObject d = s.value("details").toObject();
        const int level = d.value("level").toInt();
        EXPECT_EQ(s.value("difficulty").toString(), QStringLiteral("lvl%1").arg(level));
        EXPECT_EQ(s.value("mode").toString(), "game");
        // Every move a match: 400 − 2 e.
        const int points =
            pairs::levelPoints(d.value("moves").toInt(), d.value("pairs").toInt(), s.value("time_seconds").toDouble());
        EXPECT_EQ(s.value("score").toInt(), points);
        total += points;
        EXPECT_EQ(d.value("total").toInt(), total);
        EXPECT_EQ(d.value("optimal").toInt(), d.value("pairs").toInt());
    }
    EXPECT_EQ(g->total(), total);
}

TEST(PairsSession, ThePictureThemeFollowsTheProfile)
{
    struct Case {
        const char *profile, *theme, *back;
    };
    for (const Case &c : QList<Case>{{"drivers", "car", "#ef4444"},
                                     {"chess", "chess", "#7c5e3c"},
                                     {"seniors", "coz", "#ec4899"},
                                     {"nobody", "animals", "#34d399"},
                                     {"", "animals", "#34d399"}}) {
        GameHarness h;
        if (QString(c.profile).isEmpty())
            h.profile.profileId.reset();
        else
            h.profile.profileId = QString(c.profile);
        auto g = h.open<PairsSession>();
        EXPECT_EQ(g->themeId(), c.theme) << c.profile;
        EXPECT_EQ(g->backColor(), c.back) << c.profile;
        EXPECT_EQ(g->pictures().size(), 12) << c.profile;
    }
}
