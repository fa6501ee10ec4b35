// The Schulte table on the program's own level ladder: a qualifying play
// announces the next size with the toast, and the configuration opened
// again offers it.
#include "app/games/schulte/schultesession.h"
#include "components/gamesession.h"
#include "core/profileservice.h"
#include "shell/apphost.h"
#include "support/items.h"
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace kelvara;
using kelvara::test::findVisible;

namespace {
SchulteSession *openSchulte(AppHost &host, const QString &dir, const QString &route)
{
    HostOptions o;
    o.dataDir = dir;
    o.route = route;
    o.language = QStringLiteral("en");
    o.windowSize = QSize(900, 800);
    o.virtualTime = true;
    QString e;
    if (!host.start(o, &e) || !QTest::qWaitForWindowExposed(host.window()))
        return nullptr;
    SchulteSession *s = nullptr;
    if (!QTest::qWaitFor(
            [&] { return (s = qobject_cast<SchulteSession *>(GameSession::find(host.window()->contentItem()))); }))
        return nullptr;
    return s;
}

QStringList openSizes(SchulteSession *s)
{
    QStringList out;
    for (const Option &o : s->sizeOptions()->options())
        if (o.enabled)
            out << o.id;
    return out;
}
QString selectedSize(SchulteSession *s)
{
    for (const Option &o : s->sizeOptions()->options())
        if (o.selected)
            return o.id;
    return {};
}
} // namespace

TEST(SchulteLevels, AQualifyingPlayShowsTheToastAndOpensTheNextSize)
{
    QTemporaryDir dir;
    {
        AppHost host;
        SchulteSession *s = openSchulte(host, dir.path(), QStringLiteral("/games/schulte"));
        ASSERT_TRUE(s);
        EXPECT_EQ(openSizes(s), QStringList{"5"});
        EXPECT_EQ(s->property("nextLevelHint").toString(), QStringLiteral("🔒 Next 6×6: Complete Schulte 5×5 in ≤25 s"));
        s->start();
        // The demonstration finds a cell every 400 ms: 10 s for 5x5.
        ASSERT_TRUE(s->playToEnd());
        QQuickItem *label = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            label = findVisible(host.window()->contentItem(), "levelToastLabel");
            return label && label->property("text").toString() == QStringLiteral("6×6");
        }));
        EXPECT_TRUE(host.warnings().isEmpty()) << host.warnings().join("\n").toStdString();

        // Unlocks belong to the profile's person: another profile finds 6x6
        // locked again, with the size chosen moved back to an open one.
        s->openConfig();
        s->sizeOptions()->choose("6");
        ASSERT_EQ(selectedSize(s), QStringLiteral("6"));
        ASSERT_TRUE(host.data().profiles()->switchProfile("kids"));
        EXPECT_EQ(openSizes(s), QStringList{"5"});
        EXPECT_EQ(selectedSize(s), QStringLiteral("5"));
        ASSERT_TRUE(host.data().profiles()->switchProfile("free"));
        EXPECT_EQ(openSizes(s), QStringList({"5", "6"}));
    }
    AppHost again;
    SchulteSession *s = openSchulte(again, dir.path(), QStringLiteral("/games/schulte"));
    ASSERT_TRUE(s);
    EXPECT_EQ(openSizes(s), QStringList({"5", "6"}));
    EXPECT_EQ(s->property("nextLevelHint").toString(),
              QStringLiteral("🔒 Next 7×7: Complete Schulte 6×6 in ≤45 s twice in a row"));
}
