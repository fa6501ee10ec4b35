// The shop and achievements screens: a purchase with the tokens there are,
// an accent worn that recolours the interface at once, and achievements
// unlocked as the screen opens, announced by the toast.
#include "components/gamesession.h"
#include "components/radarchart.h"
#include "core/kvstore.h"
#include "core/profileservice.h"
#include "core/programmes.h"
#include "core/sessionstore.h"
#include "core/sound/soundservice.h"
#include "core/tokens.h"
#include "data/profiles.h"
#include "shell/router.h"
#include "shell/warmuprun.h"
#include "support/player.h"
#include "support/screentest.h"
#include "support/seed.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineF>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrlQuery>
#include <ctime>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

namespace {
class ProgressScreens : public ScreenTest {
protected:
    QString profileId() { return host.data().context().profile->profileId.value_or(QString()); }
    QString text(const QString &name)
    {
        QQuickItem *it = item(name);
        return it ? it->property("text").toString() : QStringLiteral("(none)");
    }
    QColor primary()
    {
        QQmlComponent c(host.engine());
        c.setData("import QtQuick\nimport Kelvara\nQtObject { property color c: Theme.primary }", QUrl());
        std::unique_ptr<QObject> o(c.create());
        return o ? o->property("c").value<QColor>() : QColor();
    }
};
} // namespace

TEST_F(ProgressScreens, BuyWearAndTakeOffAnAccent)
{
    open("/");
    const QString id = profileId();
    ASSERT_FALSE(id.isEmpty());
    // Home's daily check-in pays first; then the balance is made 300.
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.data().tokens()->getTokens(id) > 0; }));
    host.data().tokens()->addTokens(id, 300 - host.data().tokens()->getTokens(id));
    const QColor own = primary();
    host.router()->push("/shop");
    settle();
    ASSERT_TRUE(waitItem("shopScreen"));
    EXPECT_EQ(text("shopBalanceText"), QStringLiteral("\u2B50 300"));
    QQuickItem *neon = item("shopButton_accent_rose");
    ASSERT_TRUE(neon);
    EXPECT_FALSE(neon->isEnabled()); // 400: too few
    EXPECT_EQ(neon->property("text").toString(), "Need more");
    click("shopButton_accent_gold");
    EXPECT_EQ(text("shopBalanceText"), QStringLiteral("\u2B50 0"));
    EXPECT_EQ(item("shopButton_accent_gold")->property("text").toString(), "Equip");
    click("shopButton_accent_gold");
    EXPECT_EQ(item("shopButton_accent_gold")->property("text").toString(), "Equipped");
    EXPECT_EQ(primary(), QColor("#f5b50a"));
    click("shopButton_accent_gold");
    EXPECT_EQ(primary(), own);
    EXPECT_EQ(host.data().tokens()->getTokens(id), 0);
}

TEST_F(ProgressScreens, ASoundPackStaysTheDevicesAcrossAProfileSwitch)
{
    open("/");
    const QString id = profileId();
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.data().tokens()->getTokens(id) > 0; }));
    host.data().tokens()->addTokens(id, 350 - host.data().tokens()->getTokens(id));
    host.router()->push("/shop");
    settle();
    ASSERT_TRUE(waitItem("shopScreen"));
    click("shopButton_sound_retro"); // bought
    click("shopButton_sound_retro"); // worn
    EXPECT_EQ(item("shopButton_sound_retro")->property("text").toString(), "Equipped");
    const QString pack = stored("kelvara_sound_pack");
    ASSERT_NE(pack, "(none)");
    EXPECT_EQ(host.data().context().sound->soundPack(), pack);

    // Another profile: the device keeps the pack; that profile owns none.
    ASSERT_TRUE(host.data().profiles()->switchProfile("chess"));
    host.router()->reset("/shop");
    settle();
    ASSERT_TRUE(waitItem("shopScreen"));
    EXPECT_EQ(stored("kelvara_sound_pack"), pack);
    EXPECT_EQ(host.data().context().sound->soundPack(), pack);
    EXPECT_NE(item("shopButton_sound_retro")->property("text").toString(), "Equipped");
}

TEST_F(ProgressScreens, AchievementsOpenWithWhatIsMet)
{
    open("/");
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.data().tokens()->getTokens(profileId()) > 0; }));
    const int before = host.data().tokens()->getTokens(profileId());
    // A session saved before the check of this run, as from an older
    // version: the screen unlocks it.
    host.data().store()->set(kSessionsKey,
                             R"([{"id":"x","game_type":"sudoku","score":5,"timestamp":"2026-12-15T09:00:00.000Z"}])");
    host.data().reloadStored();
    host.router()->push("/achievements");
    settle();
    ASSERT_TRUE(waitItem("achievementsScreen"));
    EXPECT_EQ(text("achievementsTitle"), QStringLiteral("\U0001F3C6 Achievements 1/20"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return text("levelToastLabel") == "First Game"; }));
    EXPECT_EQ(host.data().tokens()->getTokens(profileId()), before + 50);
}

namespace {
class WarmupScreens : public ProgressScreens {
protected:
    // The programme run, as the screens reach it.
    QObject *warmup()
    {
        if (!m_holder) {
            auto *c = new QQmlComponent(host.engine(), this->host.window());
            c->setData("import QtQuick\nimport Kelvara\nQtObject { property QtObject run: Warmup }", QUrl());
            m_holder = c->create();
        }
        return m_holder ? m_holder->property("run").value<QObject *>() : nullptr;
    }
    void TearDown() override
    {
        delete m_holder;
        ProgressScreens::TearDown();
    }
    QString path() { return host.router()->currentPath(); }
    // Home on the virtual clock, and the assessment started from it.
    WarmupRun *startAssessment()
    {
        Open how;
        how.virtualTime = true;
        open("/", how);
        auto *run = qobject_cast<WarmupRun *>(warmup());
        if (run)
            run->startAssessment();
        settle();
        return run;
    }
    QObject *m_holder = nullptr;
};
} // namespace

TEST_F(WarmupScreens, ARunTagsAdvancesSkipsOnceAndStops)
{
    Open how;
    how.virtualTime = true;
    open("/", how);
    QObject *run = warmup();
    ASSERT_TRUE(run);
    // A Tuesday's five minutes (whatever day the test runs on): Schulte,
    // flanker, mental rotation, Posner.
    auto *warm = qobject_cast<WarmupRun *>(run);
    ASSERT_TRUE(warm);
    warm->start(programmes::morningWarmup(5, 2));
    settle();
    EXPECT_EQ(path(), "/games/schulte");
    EXPECT_EQ(run->property("stepsTotal").toInt(), 4);
    GameSession *game = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (game = GameSession::find(host.window()->contentItem())) != nullptr; }));
    ASSERT_TRUE(game->playToEnd());
    EXPECT_EQ(run->property("stepsDone").toInt(), 1);
    // Another game's session changes nothing in the run.
    host.data().sessions()->saveSession(QJsonObject{{"game_type", "sudoku"}, {"score", 5}});
    EXPECT_EQ(run->property("stepsDone").toInt(), 1);
    gameClock()->advance(1999);
    settle();
    EXPECT_EQ(path(), "/games/schulte");
    gameClock()->advance(1);
    settle();
    EXPECT_EQ(path(), "/warmup-bridge");
    ASSERT_TRUE(waitItem("bridgeNextName"));
    EXPECT_EQ(text("bridgeNextName"), "Flanker: Arrows");
    // SKIP opens the game after the skipped one, once.
    const int depth = host.router()->depth();
    click("bridgeSkip");
    EXPECT_EQ(path(), "/games/mental-rotation");
    gameClock()->advance(200);
    QTest::qWait(120);
    settle();
    EXPECT_EQ(path(), "/games/mental-rotation");
    EXPECT_EQ(host.router()->depth(), depth);
    // Stopped: one history entry, not completed.
    QMetaObject::invokeMethod(run, "stop", Q_ARG(bool, false));
    const KvValue h = host.data().store()->get("kelvara_warmup_history");
    ASSERT_TRUE(h.value);
    const QJsonArray entries = QJsonDocument::fromJson(h.value->toUtf8()).array();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_FALSE(entries[0].toObject().value("completed").toBool());
    EXPECT_EQ(entries[0].toObject().value("steps_done").toInt(), 1);
    EXPECT_EQ(entries[0].toObject().value("steps_total").toInt(), 4);
    EXPECT_FALSE(run->property("active").toBool());
}

TEST_F(WarmupScreens, HomeShowsTheProgrammesTheProfileOffers)
{
    // A financial battery run three local days ago: eleven days to wait.
    Open how;
    how.profile = "tavrel";
    const QDate ran = QDate::currentDate().addDays(-3);
    const QJsonArray history{QJsonObject{
        {"date", programmes::dateKey(ran)}, {"track", "financial-battery"}, {"completed", true}, {"total_score", 10}}};
    ASSERT_TRUE(seedStore(dir.path(), {{"kelvara_warmup_history",
                                        QString::fromUtf8(QJsonDocument(history).toJson(QJsonDocument::Compact))}}));
    open("/", how);
    ASSERT_TRUE(waitItem("programmeRow"));
    EXPECT_TRUE(item("warmupCard"));
    EXPECT_TRUE(item("eveningCard"));
    QQuickItem *financial = item("financialCard");
    ASSERT_TRUE(financial);
    EXPECT_FALSE(financial->property("available").toBool());
    EXPECT_EQ(financial->property("chip").toString(), QStringLiteral("\u23F3 11d"));
    EXPECT_EQ(financial->property("actionLabel").toString(), "WAIT");
    // Wide enough: all four on one line.
    EXPECT_EQ(item("programmeRow")->property("perLine").toInt(), 4);
    EXPECT_EQ(financial->y(), item("warmupCard")->y());
    QQuickItem *evening = item("eveningCard");
    EXPECT_EQ(evening->property("subtitle").toString(), "4 games \u00B7 ~8 min \u00B7 calm");
}

// Days are the user's local calendar days: a minute before and after local
// midnight, far west and far east of Greenwich, home counts the streak, the
// battery's cooldown and the days since the last assessment from the local
// date, and a run is stored under it.
TEST_F(WarmupScreens, ANarrowWindowPutsTwoProgrammeCardsToALine)
{
    Open how;
    how.profile = "tavrel"; // all four cards
    how.size = QSize(420, 800);
    open("/", how);
    ASSERT_TRUE(waitItem("programmeRow"));
    QQuickItem *warm = item("warmupCard");
    QQuickItem *evening = item("eveningCard");
    QQuickItem *financial = item("financialCard");
    ASSERT_TRUE(warm && evening && financial);
    EXPECT_EQ(item("programmeRow")->property("perLine").toInt(), 2);
    EXPECT_GE(warm->width(), 150);
    EXPECT_EQ(evening->y(), warm->y());
    EXPECT_GT(financial->y(), warm->y());
}

namespace {
struct LocalMidnight {
    const char *name;
    const char *zone; // a POSIX TZ value: no zone database needed
    QDateTime utc;
    QDate local;
};
void PrintTo(const LocalMidnight &row, std::ostream *os) { *os << row.name; }
} // namespace

class LocalDays : public WarmupScreens, public ::testing::WithParamInterface<LocalMidnight> {
protected:
    void SetUp() override
    {
        m_savedTz = qgetenv("TZ");
        m_hadTz = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", GetParam().zone);
        tzset();
        WarmupScreens::SetUp();
    }
    void TearDown() override
    {
        WarmupScreens::TearDown();
        if (m_hadTz)
            qputenv("TZ", m_savedTz);
        else
            qunsetenv("TZ");
        tzset();
    }
    QByteArray m_savedTz;
    bool m_hadTz = false;
};

TEST_P(LocalDays, HomeAndTheRunCountLocalCalendarDays)
{
    const LocalMidnight row = GetParam();
    ASSERT_EQ(row.utc.toLocalTime().date(), row.local) << "the zone was not applied";
    const QDate today = row.local;
    auto entry = [](const QDate &d, const char *track) {
        return QJsonObject{{"date", programmes::dateKey(d)}, {"track", track}, {"completed", true}};
    };
    // Warm-ups today and yesterday; the battery 13 days ago; an assessment
    // yesterday.
    const QJsonArray warmups{entry(today.addDays(-1), "training"), entry(today, "training"),
                             entry(today.addDays(-13), "financial-battery")};
    const QJsonArray assessments{QJsonObject{{"date", programmes::dateKey(today.addDays(-1))}, {"completed", true}}};
    ASSERT_TRUE(
        seedStore(dir.path(),
                  {{"kelvara_warmup_history", QString::fromUtf8(QJsonDocument(warmups).toJson(QJsonDocument::Compact))},
                   {"kelvara_assessment_history",
                    QString::fromUtf8(QJsonDocument(assessments).toJson(QJsonDocument::Compact))}}));
    Open how;
    how.profile = "tavrel";
    how.virtualTime = true;
    how.wallTime = row.utc;
    open("/", how);
    ASSERT_TRUE(waitItem("programmeRow"));
    auto chip = [&](const QString &card) { return item(card)->property("chip").toString().toStdString(); };
    EXPECT_EQ(chip("warmupCard"), "\U0001F525 2");
    EXPECT_EQ(chip("financialCard"), "\u23F3 1d");
    EXPECT_FALSE(item("financialCard")->property("available").toBool());
    EXPECT_EQ(chip("assessmentCard"), "1d");

    // A run stopped now is stored under the local date.
    QObject *run = warmup();
    auto *warm = qobject_cast<WarmupRun *>(run);
    ASSERT_TRUE(warm);
    warm->start(programmes::morningWarmup(5, 2));
    settle();
    QMetaObject::invokeMethod(run, "stop", Q_ARG(bool, false));
    const KvValue h = host.data().store()->get("kelvara_warmup_history");
    ASSERT_TRUE(h.value);
    const QJsonArray stored = QJsonDocument::fromJson(h.value->toUtf8()).array();
    ASSERT_EQ(stored.size(), 4);
    EXPECT_EQ(stored.last().toObject().value("date").toString().toStdString(),
              programmes::dateKey(today).toStdString());
}

INSTANTIATE_TEST_SUITE_P(AroundMidnight, LocalDays,
                         ::testing::Values(
                             // UTC-10: local 23:59 on the 16th is already the 17th in UTC.
                             LocalMidnight{"West2359", "<-10>10", QDateTime(QDate(2026, 12, 17), QTime(9, 59), Qt::UTC),
                                           QDate(2026, 12, 16)},
                             LocalMidnight{"West0001", "<-10>10", QDateTime(QDate(2026, 12, 17), QTime(10, 1), Qt::UTC),
                                           QDate(2026, 12, 17)},
                             // UTC+14: local 00:01 on the 17th is still the 16th in UTC.
                             LocalMidnight{"East2359", "<+14>-14",
                                           QDateTime(QDate(2026, 12, 16), QTime(9, 59), Qt::UTC), QDate(2026, 12, 16)},
                             LocalMidnight{"East0001", "<+14>-14",
                                           QDateTime(QDate(2026, 12, 16), QTime(10, 1), Qt::UTC), QDate(2026, 12, 17)}),
                         [](const ::testing::TestParamInfo<LocalMidnight> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(WarmupScreens, EveryProgrammeStepOpensWithWhatItNames)
{
    QList<ProgrammeStep> steps;
    for (int weekday = 0; weekday < 7; ++weekday)
        steps += programmes::weekdayList(weekday);
    steps += programmes::fillerPool();
    steps << programmes::attentionStep();
    steps += programmes::financialBattery();
    for (const data::Profile &p : data::profiles())
        for (const auto &list : {p.morningPlaylist, p.eveningPlaylist})
            for (const data::PlaylistStep &s : list)
                steps << ProgrammeStep::from(s);
    Open how;
    how.virtualTime = true;
    open("/", how);
    QSet<QString> seen;
    for (const ProgrammeStep &s : std::as_const(steps)) {
        QUrlQuery q;
        const QVariantMap params = programmes::stepToParams(s);
        for (auto it = params.begin(); it != params.end(); ++it)
            q.addQueryItem(it.key(), it.value().toString());
        const QString route = s.gameRoute + "?" + q.toString(QUrl::FullyEncoded);
        if (seen.contains(route))
            continue;
        seen.insert(route);
        SCOPED_TRACE(route.toStdString());
        host.router()->reset(route);
        settle();
        GameSession *game = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            game = GameSession::find(host.window()->contentItem());
            return game && game->gameId() == s.gameId;
        }));
        // The game reads every setting the step names, and a preset it
        // reads opens the play at once.
        for (auto it = s.settings.begin(); it != s.settings.end(); ++it)
            EXPECT_TRUE(game->paramsRead().contains(it.key())) << it.key().toStdString();
        if (game->startsOnPreset())
            EXPECT_EQ(game->phase(), GameSession::Playing);
    }
    EXPECT_GT(seen.size(), 20);
}

TEST_F(WarmupScreens, AnAssessmentWithSkippedGamesStoresWhatWasMeasured)
{
    WarmupRun *run = startAssessment();
    ASSERT_TRUE(run);
    // The first game opens with its parameters.
    EXPECT_EQ(path(), "/games/digit-span");
    GameSession *game = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        game = GameSession::find(host.window()->contentItem());
        return game && game->gameId() == "digit_span";
    }));
    EXPECT_TRUE(game->paramsRead().contains("mode"));
    ASSERT_TRUE(game->playToEnd());
    gameClock()->advance(2000);
    settle();
    ASSERT_EQ(path(), "/warmup-bridge");
    // The eleven others are skipped.
    for (int i = 1; i < 12; ++i)
        run->skipCurrent();
    settle();
    ASSERT_EQ(path(), "/assessment-result");
    ASSERT_TRUE(waitItem("radarChart"));
    EXPECT_TRUE(item("assessIncomplete"));
    EXPECT_EQ(item("domain_wm_spatial")->findChild<QQuickItem *>("domainLine")->property("text").toString(),
              "not measured");
    const QJsonArray history =
        QJsonDocument::fromJson(host.data().store()->get("kelvara_assessment_history").value.value_or("").toUtf8())
            .array();
    ASSERT_EQ(history.size(), 1);
    const QJsonObject result = history[0].toObject();
    EXPECT_FALSE(result.value("completed").toBool());
    int measured = 0;
    for (const QJsonValue &s : result.value("scores").toArray())
        measured += s.toObject().value("measured").toBool();
    EXPECT_EQ(measured, 1);
    // A recommended game's chip opens that game (the result is kept
    // already).
    QQuickItem *screen = item("assessmentResult");
    ASSERT_TRUE(screen);
    QVariantMap shown = screen->property("result").toMap();
    shown["recommended"] = QVariantList{"sdmt"};
    screen->setProperty("result", shown);
    QQuickItem *chip = waitItem("recommend_sdmt");
    ASSERT_TRUE(chip);
    chip->forceActiveFocus();
    QTest::keyClick(host.window(), Qt::Key_Return);
    settle();
    EXPECT_EQ(path(), "/games/sdmt");
    host.router()->back();
    settle();
    ASSERT_EQ(path(), "/assessment-result");
    EXPECT_EQ(
        QJsonDocument::fromJson(host.data().store()->get("kelvara_assessment_history").value.value_or("").toUtf8())
            .array()
            .size(),
        1)
        << "coming back stores the result again";
    // The button is below the fold: pressed as the keyboard would.
    QQuickItem *save = item("assessSave");
    ASSERT_TRUE(save);
    save->forceActiveFocus();
    QTest::keyClick(host.window(), Qt::Key_Return);
    settle();
    EXPECT_TRUE(item("assessSaved"));
    EXPECT_TRUE(host.data().store()->get("kelvara_user_profile").value.has_value());
}

// A person plays the assessment's spatial cueing step answering every
// invalid-cue trial on the cue's side (wrong), and its balloon step: the
// orienting domain has no effect to score and says so; each step plays the
// count its label names.
TEST_F(WarmupScreens, AnAssessmentStepWithAnEmptyConditionIsNotMeasuredAndStepsPlayTheirLabels)
{
    WarmupRun *run = startAssessment();
    ASSERT_TRUE(run);
    for (int i = 0; i < 3; ++i)
        run->skipCurrent();
    settle();
    ASSERT_EQ(path(), "/games/posner");
    TestEventHands hands;
    Player p(host.window(), gameClock(), hands, 11, false);
    ASSERT_TRUE(p.startPlay());
    GameSession *posner = GameSession::find(host.window()->contentItem());
    ASSERT_TRUE(posner);
    const auto read = [&]() -> std::optional<TwoChoice> {
        const bool left = p.find("posnerDot_left") != nullptr;
        const QString cue = posner->property("cue").toString();
        const bool invalid = cue != "none" && cue != (left ? "left" : "right");
        return TwoChoice{left, invalid ? 1.0 : 0.0};
    };
    ASSERT_TRUE(p.playLeftOrRight(read, {300, 60, 0, 0, 0}));
    gameClock()->advance(2000);
    settle();
    ASSERT_EQ(path(), "/warmup-bridge");
    for (int i = 0; i < 7; ++i)
        run->skipCurrent();
    settle();
    ASSERT_EQ(path(), "/games/bart");
    const kelvara::test::PlayerFn bart = playerFor("bart");
    ASSERT_TRUE(bart);
    Player balloons(host.window(), gameClock(), hands, 5, false);
    bart(balloons);
    ASSERT_FALSE(::testing::Test::HasFailure());
    ASSERT_TRUE(balloons.waitUntil([&] { return balloons.atResult(); }, 5000));
    gameClock()->advance(2000);
    settle();
    ASSERT_EQ(path(), "/assessment-result");
    ASSERT_TRUE(waitItem("radarChart"));

    const QList<QJsonObject> saved = host.data().sessions()->getSessions();
    ASSERT_EQ(saved.size(), 2);
    const QJsonObject cueing = saved[0].value("details").toObject();
    EXPECT_EQ(saved[0].value("mode").toString(), "15t") << "the step is labelled 15 trials";
    EXPECT_EQ(cueing.value("n_correct_invalid").toInt(), 0);
    EXPECT_GT(cueing.value("n_correct_valid").toInt(), 0);
    EXPECT_EQ(saved[1].value("details").toObject().value("total_balloons").toInt(), 10)
        << "the step is labelled 10 balloons";
    EXPECT_EQ(saved[1].value("mode").toString(), "10b");

    EXPECT_EQ(item("domain_attention_orient")->findChild<QQuickItem *>("domainLine")->property("text").toString(),
              "not measured");
    EXPECT_NE(item("domain_risk")->findChild<QQuickItem *>("domainLine")->property("text").toString(), "not measured");
    const QJsonArray history =
        QJsonDocument::fromJson(host.data().store()->get("kelvara_assessment_history").value.value_or("").toUtf8())
            .array();
    ASSERT_EQ(history.size(), 1);
    QHash<QString, bool> measured;
    for (const QJsonValue &sc : history[0].toObject().value("scores").toArray())
        measured.insert(sc.toObject().value("domain").toString(), sc.toObject().value("measured").toBool());
    EXPECT_FALSE(measured.value("attention_orient", true));
    EXPECT_TRUE(measured.value("risk"));
}

TEST(RadarChart, VerticesForTheZScores)
{
    const auto near = [](QPointF a, QPointF b) { return QLineF(a, b).length() < 1e-9; };
    EXPECT_TRUE(near(radarPoint(0, 12, -2), QPointF(160, 160)));  // the centre
    EXPECT_TRUE(near(radarPoint(0, 12, -3), QPointF(160, 160)));  // clamped
    EXPECT_TRUE(near(radarPoint(0, 12, 2), QPointF(160, 50)));    // straight up, outer ring
    EXPECT_TRUE(near(radarPoint(3, 12, 0), QPointF(215, 160)));   // a quarter on, half way
    EXPECT_TRUE(near(radarPoint(6, 12, 2.5), QPointF(160, 270))); // straight down, clamped
}

TEST(RadarChart, LabelsAreCutToTwelveWholeCharacters)
{
    struct Case {
        QString label, shown;
    };
    const Case cases[] = {
        {"Attention", "Attention"},
        {"Sustained attention", "Sustained at"},
        {QString::fromUtf8("Рабочая память"), QString::fromUtf8("Рабочая памя")},
        // A vowel sign or a virama stays with its letter: these were cut
        // inside a syllable when counted in code units.
        {QString::fromUtf8("मौखिक कार्य-स्मृति"), QString::fromUtf8("मौखिक कार्य-स्मृति")},
        {QString::fromUtf8("ध्यान अभिविन्यास परीक्षण"), QString::fromUtf8("ध्यान अभिविन्यास परीक्ष")},
        {QString::fromUtf8("\U0001F9E0\U0001F9E0 memory matrix"), QString::fromUtf8("\U0001F9E0\U0001F9E0 memory ma")},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(radarLabel(c.label).toStdString(), c.shown.toStdString()) << c.label.toStdString();
}
