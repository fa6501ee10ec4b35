// The attention-conflict hub: each card opens its game on top of the hub
// (back returns to it), by pointer and by keyboard; the hub stores nothing
// and its back button leaves it.
#include "core/sessionstore.h"
#include "shell/router.h"
#include "support/screentest.h"

using namespace kelvara;
using namespace kelvara::test;

namespace {
class AttentionConflictHub : public ScreenTest {};

const struct {
    const char *card;
    const char *route;
} kCards[] = {
    {"conflict_stroop", "/games/stroop"},
    {"conflict_stroop_emotional", "/games/stroop-emotional"},
    {"conflict_flanker", "/games/flanker"},
    {"conflict_simon", "/games/simon"},
};
} // namespace

TEST_F(AttentionConflictHub, EachCardOpensItsGameAboveTheHub)
{
    open("/");
    host.router()->push("/games/attention-conflict");
    settle();
    ASSERT_TRUE(waitItem("attentionConflictScreen"));
    for (const auto &c : kCards) {
        SCOPED_TRACE(c.card);
        click(c.card);
        EXPECT_EQ(host.router()->currentPath(), QString(c.route));
        EXPECT_EQ(host.router()->depth(), 3);
        host.router()->back();
        settle();
        EXPECT_EQ(host.router()->currentPath(), QStringLiteral("/games/attention-conflict"));
    }
    // The same by keyboard: Tab to the card, Enter opens it.
    for (const auto &c : kCards) {
        SCOPED_TRACE(c.card);
        bool reached = false;
        for (int presses = 0; presses < 12 && !reached; ++presses) {
            key(Qt::Key_Tab);
            QQuickItem *focus = host.window()->activeFocusItem();
            reached = focus && focus->objectName() == QLatin1String(c.card);
        }
        ASSERT_TRUE(reached);
        key(Qt::Key_Return);
        EXPECT_EQ(host.router()->currentPath(), QString(c.route));
        host.router()->back();
        settle();
    }
    EXPECT_TRUE(host.data().sessions()->getSessions().isEmpty());
    // Its back button leaves to the screen before it.
    click("conflictBack");
    EXPECT_EQ(host.router()->currentPath(), QStringLiteral("/"));
}
