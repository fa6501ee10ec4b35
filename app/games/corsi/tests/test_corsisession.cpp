// Corsi blocks' session: route parameters by range, and blocks answered by
// pointer and by keys 1-9 in the real screen.
#include "../corsisession.h"
#include "support/gameharness.h"
#include "support/items.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

TEST(CorsiSession, RouteParametersArePlayedWithinTheirRangeElseTheDefault)
{
    // The route may go beyond the row's 2 to 4: 9 is played as given, while 10, 1 and text that is
    // no number fall back to 3. Any mode other than "backward" plays forward.
    const struct {
        const char *mode, *startLen;
        bool backward;
        int length;
    } cases[] = {
        {"backward", "4", true, 4}, {"forward", "2", false, 2}, {"", "9", false, 9},
        {"x", "10", false, 3},      {"forward", "1", false, 3}, {"backward", "abc", true, 3},
    };
    for (const auto &c : cases) {
        // Names the failing case by its mode and length, such as "x/10".
        SCOPED_TRACE(std::string(c.mode) + "/" + c.startLen);
        GameHarness h;
        auto g = h.open<CorsiSession>({{"wu", "1"}, {"mode", c.mode}, {"startLen", c.startLen}});
        EXPECT_EQ(g->phase(), GameSession::Playing);
        EXPECT_EQ(g->settings().backward, c.backward);
        EXPECT_EQ(g->settings().startLength, c.length);
    }
}

namespace {
class CorsiScreen : public ScreenTest {};
} // namespace

TEST_F(CorsiScreen, BlocksAnswerByPointerAndByTheirNumberKeys)
{
    CorsiSession *g = openGame<CorsiSession>("/games/corsi?wu=1&startLen=3");
    ASSERT_TRUE(g);
    // Jumps the virtual clock past the showing of three blocks, to the moment answers are taken.
    gameClock()->advance(span::recallOpensAtMs(span::Kind::Corsi, 3));
    ASSERT_EQ(g->stage(), "recall");
    // One digit for each block, in the order the answer must follow.
    const QString want = g->expectedText();
    // The first block by pointer, the others by their number keys.
    QQuickItem *first = waitItem(QStringLiteral("block_") + want.at(0));
    ASSERT_TRUE(first);
    const QPoint at = first->mapToScene(QPointF(first->width() / 2, first->height() / 2)).toPoint();
    QTest::mousePress(host.window(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(host.window(), Qt::LeftButton, {}, at);
    EXPECT_EQ(g->taps().size(), 1);
    // Digits count from 0 and keys from 1, so digit 4 is pressed as key 5. The loop starts at 1
    // because the pointer has answered the first block.
    for (int i = 1; i < 3; ++i)
        QTest::keyClick(host.window(), Qt::Key(Qt::Key_1 + want.at(i).digitValue()));
    // The third answer completes the sequence, which is judged at once and makes 3 the best span.
    EXPECT_EQ(g->feedback(), "right");
    EXPECT_EQ(g->bestSpan(), 3);
}
