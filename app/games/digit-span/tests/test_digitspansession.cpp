// Digit span's session: route parameters by range, the backward gate, the
// length carried into the next run, and typing into the real screen.
#include "../digitspansession.h"
#include "support/gameharness.h"
#include "support/items.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(DigitSpanSession, RouteParametersArePlayedWithinTheirRangeElseTheDefault)
{
    const struct {
        const char *mode, *startLen;
        bool backward;
        int length;
    } cases[] = {
        {"backward", "6", true, 6}, // a preset keeps a locked direction
        {"forward", "3", false, 3},  {"", "12", false, 12},       {"sideways", "50", false, 4},
        {"BACKWARD", "0", false, 4}, {"backward", "-3", true, 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.mode) + "/" + c.startLen);
        GameHarness h;
        h.levels.unlocked = {"forward"};
        auto g = h.open<DigitSpanSession>({{"wu", "1"}, {"mode", c.mode}, {"startLen", c.startLen}});
        EXPECT_EQ(g->phase(), GameSession::Playing);
        EXPECT_EQ(g->settings().backward, c.backward);
        EXPECT_EQ(g->settings().startLength, c.length);
    }
}

TEST(DigitSpanSession, BackwardWaitsForItsLevelAndTheNextRunStartsWhereThisOneEnded)
{
    GameHarness h;
    h.levels.unlocked = {"forward"};
    auto g = h.open<DigitSpanSession>();
    g->openConfig();
    g->directionOptions()->choose("backward");
    EXPECT_FALSE(g->settings().backward);
    g->lengthOptions()->choose("3");
    g->start();
    // The demonstration recalls every sequence: the run ends after 12.
    ASSERT_TRUE(g->playToEnd());
    const QJsonObject saved = h.saved().value(0);
    EXPECT_EQ(saved.value("details").toObject().value("maxSpan").toInt(), 12);
    EXPECT_EQ(saved.value("mode").toString(), "start12");
    EXPECT_EQ(rt::trialsFromJson(h.sessions->trialsOf(g->savedSessionId())).size(), 10);
    g->playAgain();
    EXPECT_EQ(g->settings().startLength, 12);
    g->lengthOptions()->choose("5");
    EXPECT_EQ(g->settings().startLength, 5);
}

namespace {
class DigitSpanScreen : public ScreenTest {};
} // namespace

TEST_F(DigitSpanScreen, DigitsTypedOnTheKeyboardAreTheRecall)
{
    DigitSpanSession *g = openGame<DigitSpanSession>("/games/digit-span?wu=1&startLen=3");
    ASSERT_TRUE(g);
    gameClock()->advance(span::recallOpensAtMs(span::Kind::Digits, 3));
    QQuickItem *field = waitItem("digitField");
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->hasActiveFocus());
    // Letters are dropped; the keypad's digits count as digits.
    const QString want = g->expectedText();
    QTest::keyClick(host.window(), Qt::Key_X);
    QTest::keyClick(host.window(), want.at(0).toLatin1());
    QTest::keyClick(host.window(), Qt::Key(Qt::Key_0 + want.at(1).digitValue()), Qt::KeypadModifier);
    QTest::keyClick(host.window(), want.at(2).toLatin1());
    EXPECT_EQ(g->typed(), want);
    EXPECT_EQ(field->property("text").toString(), want);
    gameClock()->advance(250);
    EXPECT_EQ(g->feedback(), "right");
    EXPECT_TRUE(item("digitFeedback"));
}
