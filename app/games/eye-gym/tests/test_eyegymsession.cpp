// Eye gymnastics' session and screen: the record of each duration, the
// close button that keeps nothing, the step and time left as the programme
// runs, and a dot placed from the clock at every frame.
#include "../eyegymsession.h"
#include "support/gameharness.h"
#include "support/items.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(EyeGymSession, EachDurationStoresTheTimeSpent)
{
    struct Case {
        const char *duration, *mode;
        int total;
        const char *difficulty, *steps;
    };
    // The stored difficulty follows the chosen duration, not the seconds: Focus at 100 s and Relax
    // at 120 s both store 3min. The mode carries the number of steps.
    for (const Case &c : QList<Case>{{"eye1min", "eyeModeFull", 72, "3min", "8steps"},
                                     {"eye3min", "eyeModeFull", 174, "3min", "8steps"},
                                     {"eye5min", "eyeModeFull", 296, "5min", "8steps"},
                                     {"eye3min", "eyeModeFocus", 100, "3min", "2steps"},
                                     {"eye3min", "eyeModeRelax", 120, "3min", "1steps"}}) {
        SCOPED_TRACE(c.total);
        // A new harness for each case, so the first saved record is this case's own.
        GameHarness h;
        auto g = h.open<EyeGymSession>();
        g->openConfig();
        // Chosen before start(), which builds its plan from the settings.
        g->durationOptions()->choose(c.duration);
        g->modeOptions()->choose(c.mode);
        g->start();
        EXPECT_EQ(g->remainingSeconds(), c.total);
        // Stops 1 ms short of the end to show that the programme is not cut early; the next
        // millisecond must end it.
        h.time.advance(c.total * 1000 - 1);
        EXPECT_EQ(g->phase(), GameSession::Playing);
        h.time.advance(1);
        ASSERT_EQ(g->phase(), GameSession::Result);
        const QJsonObject s = h.saved().value(0);
        EXPECT_EQ(s.value("score").toInt(), c.total);
        EXPECT_EQ(s.value("time_seconds").toDouble(), c.total);
        EXPECT_EQ(s.value("difficulty").toString(), c.difficulty);
        EXPECT_EQ(s.value("mode").toString(), c.steps);
        EXPECT_EQ(s.value("errors").toInt(), 0);
        EXPECT_EQ(s.value("details").toObject().value("duration_sec").toInt(), c.total);
        // The clock no longer counts after the end, so the time left stays at 0.
        EXPECT_EQ(g->remainingSeconds(), 0);
    }
}

TEST(EyeGymSession, APresetRunsTheDefaultProgrammeAndClosingKeepsNothing)
{
    GameHarness h;
    // The preset skips the configuration and starts playing with the default settings.
    auto g = h.open<EyeGymSession>({{"wu", "1"}});
    ASSERT_EQ(g->phase(), GameSession::Playing);
    EXPECT_EQ(g->totalSeconds(), 174);
    EXPECT_EQ(g->stepNumber(), 1);
    EXPECT_EQ(g->instructionKey(), "eyeInstrWarmup");

    // 24.5 s is 0.5 s into the second step, which starts at 24. The time left is 149.5 s, shown
    // rounded up as 150.
    h.time.advance(24500);
    EXPECT_EQ(g->stepNumber(), 2);
    EXPECT_EQ(g->instructionKey(), "eyeInstrPursuit");
    EXPECT_EQ(g->remainingSeconds(), 150);
    h.time.advance(91000); // 115.5 s: the far focus, 11.5 s into it
    EXPECT_EQ(g->stage(), "focus");
    // The far focus runs from 104 to 124 s, so 8.5 s are left and 9 is shown.
    EXPECT_EQ(g->stepRemainingSeconds(), 9);
    // 145.5 s, just inside the last step, which starts at 144.
    h.time.advance(30000);
    EXPECT_EQ(g->stage(), "palming");

    // The dot of a frame is where the clock puts it now.
    g->restart();
    // Restarting in the middle of play goes back to the configuration, without a record.
    EXPECT_EQ(g->phase(), GameSession::Config);
    EXPECT_TRUE(h.saved().isEmpty());
    g->speedOptions()->choose("eyeFast");
    g->start();
    h.time.advance(61000); // the circle, 1 s in
    const QVariantMap f = g->frame(600, 400);
    // The circle starts at 60 s and lasts 22 s, hence a step progress of 1/22 after 1 s; the speed
    // is that of eyeFast.
    const eyegym::Dot d = eyegym::dotAt(eyegym::Pattern::Circle, 1.0 / 22, 1.0, 1.4, 600, 400);
    EXPECT_NEAR(f.value("x").toDouble(), d.x, 1e-6);
    EXPECT_NEAR(f.value("y").toDouble(), d.y, 1e-6);
    EXPECT_NEAR(f.value("progress").toDouble(), 61.0 / 174, 1e-9);

    // Closing keeps nothing, however far it went, and the settings stay.
    h.time.advance(100000);
    // 161 s into the 174 s programme.
    g->restart();
    // Runs well past the moment the programme would have ended, so an end still firing after the
    // close would leave a record here.
    h.time.advance(100000);
    EXPECT_TRUE(h.saved().isEmpty());
    EXPECT_EQ(g->phase(), GameSession::Config);
    EXPECT_EQ(g->settings().speed, 1.4);
}

namespace {
// Adds nothing to ScreenTest; it gives these screen tests a suite name of their own.
class EyeGymScreen : public ScreenTest {};
} // namespace

TEST_F(EyeGymScreen, TheDotFollowsTheClockFrameByFrameAndTheEndCardSaysSo)
{
    Open how;
    // Game time then moves only through advance(), while frames are still drawn in real time.
    how.virtualTime = true;
    open("/games/eye-gym", how);
    auto *g = qobject_cast<EyeGymSession *>(GameSession::find(host.window()->contentItem()));
    ASSERT_TRUE(g);
    click("introStart");
    click("configStart");
    ASSERT_EQ(g->phase(), GameSession::Playing);
    kelvara::VirtualTime *time = gameClock();
    ASSERT_TRUE(time);
    time->advance(61000);
    QQuickItem *dot = waitItem("eyeDot");
    ASSERT_TRUE(dot);
    QQuickItem *stage = item("eyeStage");
    // x is the item's left edge, whereas frame() gives the dot's centre.
    const auto dotCentre = [&] { return dot->x() + dot->width() / 2; };
    // Computed anew at each call, from the stage's present size and the present clock.
    const auto expected = [&] { return g->frame(stage->width(), stage->height()).value("x").toDouble(); };
    // The item catches up only when a frame is drawn, so the test waits instead of comparing at
    // once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(dotCentre() - expected()) < 1e-6; }));
    // 10 ms on the clock (less than a 33 ms step) moves the dot at the
    // next frame.
    const double before = dotCentre();
    time->advance(10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(dotCentre() - expected()) < 1e-6; }));
    // Without this the wait above would also pass if neither the dot nor the expected place had
    // moved.
    EXPECT_NE(dotCentre(), before);
    // 61.01 s lies in the fourth of the eight steps.
    EXPECT_EQ(item("eyeStep")->property("text").toString(), "4/8");

    // Brings the clock to 174.01 s, just past the end.
    time->advance(113000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("resultCard") != nullptr; }));
    EXPECT_EQ(item("resultTitle")->property("text").toString(), "Eyes refreshed");
    EXPECT_EQ(item("resultSubtitle")->property("text").toString(), "Worth repeating every 1–2 hours of screen time");
}
