// The window side of reaction times: a stimulus's onset stamp is the time
// its first frame is presented, and answers carry their input event's time.
#include "components/gamesession.h"
#include "shell/apphost.h"
#include "shell/router.h"
#include "shell/rttiming.h"
#include "support/playedrecord.h"
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGSimpleRectNode>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace kelvara;

namespace {
// A stimulus that notes the clock when the scene graph first takes it in.
class Stimulus : public QQuickItem {
public:
    explicit Stimulus(const MonotonicClock *clock) : m_clock(clock) { setFlag(ItemHasContents); }
    void show()
    {
        m_shown = true;
        update();
    }
    std::atomic<qint64> syncedAt{-1};

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override
    {
        if (!m_shown)
            return old;
        if (syncedAt < 0)
            syncedAt = m_clock->nowMs();
        auto *node = old ? static_cast<QSGSimpleRectNode *>(old) : new QSGSimpleRectNode;
        node->setRect(boundingRect());
        node->setColor(Qt::red);
        return node;
    }

private:
    const MonotonicClock *m_clock;
    bool m_shown = false;
};
} // namespace

TEST(FrameOnsets, TheStampIsThePresentedFrameOfTheChangeWithinAFrame)
{
    SystemClock clock;
    QQuickWindow window;
    window.resize(200, 200);
    auto *stimulus = new Stimulus(&clock);
    stimulus->setParentItem(window.contentItem());
    stimulus->setSize(QSizeF(100, 100));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50); // past the first frames

    FrameOnsets onsets(&window, &clock);
    qint64 swappedAt = -1;
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&] {
            if (swappedAt < 0 && stimulus->syncedAt >= 0)
                swappedAt = clock.nowMs();
        },
        Qt::DirectConnection);
    for (int run = 0; run < 3; ++run) {
        stimulus->syncedAt = -1;
        swappedAt = -1;
        qint64 stamp = -1;
        const qint64 asked = clock.nowMs();
        stimulus->show();
        // Two games may wait on the same window; each gets the frame.
        qint64 other = -1;
        onsets.stampNextFrame([&](qint64 at) { stamp = at; });
        onsets.stampNextFrame([&](qint64 at) { other = at; });
        EXPECT_EQ(stamp, -1) << "stamped before any frame";
        QTRY_VERIFY_WITH_TIMEOUT(stamp >= 0, 2000);
        ASSERT_GE(stimulus->syncedAt.load(), asked);
        // The frame that carried the stimulus, not an earlier one: at or
        // after its synchronisation, within one frame of 60 Hz.
        EXPECT_GE(stamp, stimulus->syncedAt.load());
        EXPECT_LE(stamp - stimulus->syncedAt.load(), 17);
        EXPECT_LE(std::abs(stamp - swappedAt), 1);
        EXPECT_EQ(other, stamp);
    }
    // A dropped stamp never arrives.
    bool late = false;
    stimulus->show();
    onsets.cancelStamp(onsets.stampNextFrame([&](qint64) { late = true; }));
    QTest::qWait(100);
    EXPECT_FALSE(late);
}

TEST(FrameOnsets, BuiltBeforeItsWindowItsStampsWaitForTheWindowsFirstFrame)
{
    SystemClock clock;
    FrameOnsets onsets(&clock);
    qint64 early = -1;
    onsets.stampNextFrame([&](qint64 at) { early = at; });
    QTest::qWait(30);
    EXPECT_EQ(early, -1) << "stamped with no frame to show it";

    QQuickWindow window;
    window.resize(200, 200);
    qint64 firstSwap = -1;
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&] {
            if (firstSwap < 0)
                firstSwap = clock.nowMs();
        },
        Qt::DirectConnection);
    onsets.setWindow(&window);
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(early >= 0, 2000);
    ASSERT_GE(firstSwap, 0);
    EXPECT_LE(std::abs(early - firstSwap), 1);

    // With no window at all nothing waits: a change counts as seen at once.
    FrameOnsets windowless(&clock);
    qint64 waiting = -1, later = -1;
    windowless.stampNextFrame([&](qint64 at) { waiting = at; });
    windowless.setWindow(nullptr);
    EXPECT_GE(waiting, 0);
    windowless.stampNextFrame([&](qint64 at) { later = at; });
    EXPECT_GE(later, waiting);
}

// However a game is opened (the first screen of a start, as a programme, a
// shortcut or the command line opens it, or from home), its onsets are the
// window's presented frames and its answers their input events' times.
TEST(GameTiming, EveryOpeningOfAGameHoldsTheWindowsFrameAndInputStamps)
{
    for (const bool firstScreen : {true, false}) {
        SCOPED_TRACE(firstScreen ? "opened as the first screen" : "opened from home");
        QTemporaryDir dir;
        AppHost host;
        QString e;
        const QString route = QStringLiteral("/games/choice-rt?wu=1");
        // On the real clock: a virtual one has no frames to stamp.
        HostOptions options = test::gamePlayOptions(dir.path(), firstScreen ? route : QStringLiteral("/"));
        options.virtualTime = false;
        ASSERT_TRUE(host.start(options, &e)) << e.toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window()));
        if (!firstScreen)
            host.data().context().router->push(route);
        GameSession *session = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            session = GameSession::find(host.window()->contentItem());
            return session && session->phase() == GameSession::Playing;
        }));
        EXPECT_NE(dynamic_cast<FrameOnsets *>(session->services().onsets), nullptr) << "onsets not from the frames";
        EXPECT_EQ(session->services().onsets, host.data().context().onsets);
        EXPECT_NE(dynamic_cast<InputStamps *>(session->services().input), nullptr) << "answers timed by handler";
        EXPECT_EQ(session->services().input, host.data().context().input);
        EXPECT_TRUE(host.warnings().isEmpty()) << host.warnings().join("\n").toStdString();
    }
}

TEST(InputStamps, AnAnswerCarriesItsKeyEventsOwnTimeOnlyWhileItIsHandled)
{
    SystemClock clock;
    QQuickWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    InputStamps stamps(&clock);
    qApp->installEventFilter(&stamps);
    std::optional<qint64> during;
    struct Receiver : QObject {
        std::function<void()> onKey;
        bool event(QEvent *e) override
        {
            if (e->type() == QEvent::KeyPress)
                onKey();
            return QObject::event(e);
        }
    } receiver;
    receiver.onKey = [&] { during = stamps.currentEventMs(); };
    // An event stamped 30 ms ago on the monotonic clock's base.
    // The clock is read just before and after the stamp is taken, so that a
    // busy machine pausing in between does not move the expected time.
    QElapsedTimer base;
    base.start();
    const qint64 before = clock.nowMs();
    const qint64 stamp = base.msecsSinceReference() - 30;
    const qint64 after = clock.nowMs();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier);
    key.setTimestamp(quint64(stamp));
    QCoreApplication::sendEvent(&receiver, &key);
    ASSERT_TRUE(during.has_value());
    // Whole milliseconds on two clocks: one of rounding either way.
    EXPECT_GE(*during, before - 30 - 2);
    EXPECT_LE(*during, after - 30 + 2);
    // Long after its handling no event is current.
    QTest::qWait(80);
    EXPECT_FALSE(stamps.currentEventMs().has_value());
}

TEST(InputStamps, AnAnswerNamesTheKeyOrThePointerThatGaveIt)
{
    SystemClock clock;
    QQuickWindow window;
    window.resize(200, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    InputStamps stamps(&clock);
    qApp->installEventFilter(&stamps);
    // What the handler of each event reads, as a game's answer does.
    QStringList seen;
    struct Receiver : QObject {
        std::function<void()> onInput;
        bool eventFilter(QObject *, QEvent *e) override
        {
            switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
            case QEvent::TouchBegin:
                onInput();
                break;
            default:
                break;
            }
            return false;
        }
    } receiver;
    receiver.onInput = [&] { seen << stamps.currentEventDevice(); };
    window.installEventFilter(&receiver);
    QPointingDevice *touch = QTest::createTouchDevice();
    QTest::keyClick(&window, Qt::Key_F);
    QTest::keyClick(&window, Qt::Key_Space);
    QTest::keyClick(&window, Qt::Key_Left);
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::touchEvent(&window, touch).press(0, QPoint(60, 60));
    QTest::touchEvent(&window, touch).release(0, QPoint(60, 60));
    EXPECT_EQ(seen, (QStringList{"key:F", "key:Space", "key:Left", "mouse", "touch"}));
    // Outside the handling of an event no device is named.
    QTest::qWait(80);
    EXPECT_TRUE(stamps.currentEventDevice().isEmpty());
    qApp->removeEventFilter(&stamps);
}

TEST(FrameOnsets, CountsTheIntervalsBetweenPresentedFrames)
{
    // Frames asked for every 40 ms: the median interval between those
    // presented is about 40 ms (a busy machine stretches the waits), and
    // frames before a reading do not count.
    SystemClock clock;
    QQuickWindow window;
    window.resize(200, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    FrameOnsets onsets(&window, &clock);
    EXPECT_FALSE(rt::medianFrameInterval({}, onsets.frameIntervalCounts()).has_value()) << "no frame yet";
    QList<qint64> swaps;
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [&] { swaps << clock.nowMs(); }, Qt::DirectConnection);
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            window.update();
            QTest::qWait(40);
        }
    };
    frames(3);
    const QList<quint32> before = onsets.frameIntervalCounts();
    const qsizetype seenBefore = swaps.size();
    frames(12);
    const QList<quint32> after = onsets.frameIntervalCounts();
    ASSERT_GT(swaps.size() - seenBefore, 5);
    quint64 counted = 0;
    for (qsizetype i = 0; i < after.size(); ++i)
        counted += after[i] - before.value(i, 0);
    EXPECT_EQ(counted, quint64(swaps.size() - seenBefore));
    const auto median = rt::medianFrameInterval(before, after);
    ASSERT_TRUE(median.has_value());
    EXPECT_GE(*median, 30);
    EXPECT_LE(*median, 250);
}
