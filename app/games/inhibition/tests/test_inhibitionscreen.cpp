// The inhibition screen: a route naming a paradigm opens its configuration,
// and each paradigm's record is stored under its own game type.
#include "../inhibitionscreensession.h"
#include "support/gameharness.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(InhibitionScreen, ARouteNamingAParadigmOpensItsConfiguration)
{
    const struct {
        const char *mode;
        GameSession::Phase phase;
        const char *chosen;
    } cases[] = {{"stop_signal", GameSession::Config, "stop_signal"},
                 {"mixed", GameSession::Config, "mixed"},
                 {"go_no_go", GameSession::Config, "go_no_go"},
                 {"inhibition", GameSession::Intro, "go_no_go"},
                 {"", GameSession::Intro, "go_no_go"}};
    for (const auto &c : cases) {
        GameHarness h;
        auto g = h.open<InhibitionScreenSession>({{"mode", c.mode}});
        EXPECT_EQ(g->phase(), c.phase) << c.mode;
        EXPECT_EQ(g->modeName(), c.chosen) << c.mode;
    }
}

TEST(InhibitionScreen, EachParadigmIsStoredUnderItsOwnType)
{
    const struct {
        const char *mode, *type, *modeField;
    } cases[] = {{"mixed", "inhibition_mixed", "30t-mixed"},
                 {"go_no_go", "go_no_go", "30t"},
                 {"stop_signal", "stop_signal", "30t"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        GameHarness h;
        auto g = h.open<InhibitionScreenSession>({{"mode", c.mode}});
        g->start();
        ASSERT_TRUE(g->playToEnd());
        const QJsonObject saved = h.saved().value(0);
        EXPECT_EQ(saved.value("game_type").toString(), c.type);
        EXPECT_EQ(saved.value("mode").toString(), c.modeField);
        EXPECT_EQ(saved.value("difficulty").toString(), "medium");
        EXPECT_EQ(saved.value("details").toObject().value("submode").toString(), c.mode);
        const auto trials = rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId()));
        ASSERT_EQ(trials.size(), 30);
        if (QLatin1String(c.mode) == QLatin1String("mixed"))
            for (const rt::TrialRow &r : trials)
                EXPECT_EQ(r.condition.startsWith("gng"), r.trial % 2 == 1) << r.trial;
    }
}
