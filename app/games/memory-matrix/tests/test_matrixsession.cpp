// Memory matrix's session and screen: presets checked against the rows,
// the stored record, and taps by pointer and keyboard.
#include "../matrixsession.h"
#include "support/gameharness.h"
#include "support/screentest.h"
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

// Runs each preset through a full demo play, then checks the mode in force and the saved record.
TEST(MatrixSession, PresetsAndTheRecord)
{
    struct Case {
        QVariantMap params;
        const char *difficulty;
        matrix::Mode mode;
    };
    // Sizes 0 and 7 lie just outside 3 to 6 and fall back to 3; "4x4" is no mode name and gives
    // the static one.
    const QList<Case> cases = {
        {{}, "3x3", matrix::Mode::Static},
        {{{"size", "5"}, {"mode", "sequential"}}, "5x5", matrix::Mode::Sequential},
        {{{"size", "0"}, {"mode", "4x4"}}, "3x3", matrix::Mode::Static},
        {{{"size", "7"}, {"mode", "static"}}, "3x3", matrix::Mode::Static},
        {{{"size", "6"}}, "6x6", matrix::Mode::Static},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.difficulty);
        QList<double> draws;
        // The fractional parts of multiples of 0.618… spread evenly over 0 to 1, so repeated cells
        // are rare. On 3 × 3 the first three draws, 0, 0.618 and 0.236, give cells 0, 5 and 2.
        for (int i = 0; i < 400; ++i)
            draws << (i * 0.6180339887) - int(i * 0.6180339887);
        GameHarness h("en", draws, 0.37);
        QVariantMap params = c.params;
        params.insert("wu", "1");
        auto g = h.open<MatrixSession>(params);
        ASSERT_EQ(g->phase(), GameSession::Playing);
        EXPECT_EQ(g->mode(), c.mode);
        ASSERT_TRUE(g->playToEnd());
        const QJsonObject s = h.saved().value(0);
        EXPECT_EQ(s.value("difficulty").toString(), c.difficulty);
        EXPECT_EQ(s.value("mode").toString(), "10r");
        EXPECT_EQ(s.value("details").toObject().value("finalRound").toInt(), 10);
        // The demo taps only right cells, so each hit is worth 10 with nothing taken off: 420
        // points mean 42 hits.
        EXPECT_EQ(s.value("details").toObject().value("hits").toInt(), s.value("score").toInt() / 10);
    }
}

namespace {
class MatrixScreen : public ScreenTest {};
} // namespace

TEST_F(MatrixScreen, TapsByPointerAndByKeys)
{
    Open how;
    // With virtual time the pattern stays up until the test itself moves the clock.
    how.virtualTime = true;
    open("/games/memory-matrix", how);
    auto *g = qobject_cast<MatrixSession *>(GameSession::find(host.window()->contentItem()));
    ASSERT_TRUE(g);
    click("introStart");
    click("configStart");
    ASSERT_EQ(g->phase(), GameSession::Playing);
    EXPECT_EQ(item("matrixHint")->property("text").toString(), "Memorise the cells!");
    // The first round shows its pattern for 1500 − 80 = 1420 ms, so this is just enough to open
    // the input.
    gameClock()->advance(1420);
    ASSERT_TRUE(QTest::qWaitFor([&] { return g->stage() == "input"; }));
    const QList<int> t = g->engine()->targets();
    click("cell_" + QString::number(t[0]));
    EXPECT_EQ(g->hits(), 1);
    // The frame sits on the tapped cell; the arrows move it to the next
    // target, Space taps it.
    const int from = t[0], to = t[1];
    // The remainder by 3 is the column and the quotient is the row: from cell 1 to cell 8 takes
    // one step right and two steps down.
    for (int i = 0; i < std::abs(to % 3 - from % 3); ++i)
        QTest::keyClick(host.window(), to % 3 > from % 3 ? Qt::Key_Right : Qt::Key_Left);
    for (int i = 0; i < std::abs(to / 3 - from / 3); ++i)
        QTest::keyClick(host.window(), to / 3 > from / 3 ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(host.window(), Qt::Key_Space);
    EXPECT_EQ(g->hits(), 2);
    // Zero errors show that the arrow keys only moved the frame and tapped nothing on the way.
    EXPECT_EQ(g->errors(), 0);
}
