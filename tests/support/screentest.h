#pragma once
// The interface offscreen for a test: the real program on a temporary data
// folder, opened at a route, with the helpers to find, press and wait for
// its items. Any QML warning fails the test.
#include "components/gamesession.h"
#include "core/virtualtime.h"
#include "shell/appcontext.h"
#include "shell/apphost.h"
#include "support/items.h"
#include "support/seed.h"
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace kelvara::test {

class ScreenTest : public ::testing::Test {
protected:
    struct Open {
        QSize size = QSize(1000, 800);
        QString profile;       // switched to first; empty: the stored one
        bool onboarded = true; // false: a first start
        QString language = QStringLiteral("en");
        bool virtualTime = false; // the games' clock moved by the test
        QDateTime wallTime;       // valid: the wall clock starts here
    };
    void open(const QString &route) { open(route, Open()); }
    void open(const QString &route, const Open &how)
    {
        if (how.onboarded)
            ASSERT_TRUE(markOnboarded(dir.path()));
        HostOptions o;
        o.dataDir = dir.path();
        o.route = route;
        o.language = how.language;
        o.profile = how.profile;
        o.windowSize = how.size;
        o.virtualTime = how.virtualTime;
        o.wallTime = how.wallTime;
        QString e;
        ASSERT_TRUE(host.start(o, &e)) << e.toStdString();
        ASSERT_TRUE(host.window());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window()));
        settle();
    }
    // Waits until the stack has no transition running and the zero timers
    // of a screen that just came into view have run; a screen that never
    // settles shows in the checks that follow.
    void settle()
    {
        QQuickItem *stack = findAny(host.window()->contentItem(), QStringLiteral("screenStack"));
        static_cast<void>(QTest::qWaitFor([&] { return !stack || !stack->property("busy").toBool(); }, 3000));
        QTest::qWait(20);
    }
    QQuickItem *item(const QString &name) { return findVisible(host.window()->contentItem(), name); }
    // Waits for a visible item of that name (null when none comes).
    QQuickItem *waitItem(const QString &name)
    {
        QQuickItem *found = nullptr;
        static_cast<void>(QTest::qWaitFor([&] { return (found = item(name)) != nullptr; }, 3000));
        return found;
    }
    // A pointer press at the item's centre.
    void click(const QString &name)
    {
        QQuickItem *it = waitItem(name);
        ASSERT_TRUE(it) << "no visible item " << name.toStdString();
        const QPointF centre = it->mapToScene(QPointF(it->width() / 2, it->height() / 2));
        QTest::mouseClick(host.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        settle();
    }
    // A press on one item, moved in steps to another, and released there.
    void drag(const QString &fromName, const QString &toName)
    {
        QQuickItem *a = waitItem(fromName), *b = waitItem(toName);
        ASSERT_TRUE(a && b) << "no visible item " << fromName.toStdString() << " or " << toName.toStdString();
        const QPoint from = a->mapToScene(QPointF(a->width() / 2, a->height() / 2)).toPoint();
        const QPoint to = b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint();
        QTest::mousePress(host.window(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 5; ++i)
            QTest::mouseMove(host.window(), from + (to - from) * i / 5);
        QTest::mouseRelease(host.window(), Qt::LeftButton, {}, to);
        settle();
    }
    void key(Qt::Key k)
    {
        QTest::keyClick(host.window(), k);
        settle();
    }
    // A game's screen at a route on the virtual clock: its session once
    // it is there (null when none comes).
    template <class Session> Session *openGame(const QString &route, QSize size = QSize(900, 800))
    {
        Open how;
        how.size = size;
        how.virtualTime = true;
        open(route, how);
        Session *g = nullptr;
        static_cast<void>(QTest::qWaitFor(
            [&] { return (g = qobject_cast<Session *>(GameSession::find(host.window()->contentItem()))) != nullptr; }));
        return g;
    }
    VirtualTime *gameClock() { return host.data().context().virtualTime; }
    QString stored(const QString &key)
    {
        return host.data().store()->get(key).value.value_or(QStringLiteral("(none)"));
    }
    void TearDown() override
    {
        if (host.engine())
            EXPECT_TRUE(host.warnings().isEmpty()) << host.warnings().join("\n").toStdString();
    }
    QTemporaryDir dir;
    AppHost host;
};

} // namespace kelvara::test
