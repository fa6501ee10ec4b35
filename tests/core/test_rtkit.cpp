// The reaction-time kit: statistics per condition, the trial engine under
// virtual time, the mapping of input timestamps, the per-trial record in the
// store, its CSV and its way through a backup.
#include "core/backup.h"
#include "core/rtkit.h"
#include "core/sessionstore.h"
#include "support/logcapture.h"
#include "support/tempstore.h"
#include "support/virtualtime.h"
#include <QJsonDocument>
#include <QSet>
#include <map>

using namespace kelvara;
using namespace kelvara::test;
using rt::TrialEngine;

TEST(RtStats, MeansSpreadsAndGuardedDifferences)
{
    rt::RtStats s;
    EXPECT_EQ(s.meanAll(), 0);
    s.add("congruent", 400);
    s.add("congruent", 500);
    s.add("incongruent", 620);
    s.add("incongruent", 700);
    s.add("incongruent", 660);
    EXPECT_DOUBLE_EQ(s.mean("congruent"), 450);
    EXPECT_DOUBLE_EQ(s.mean("incongruent"), 660);
    EXPECT_DOUBLE_EQ(s.sd("congruent"), 50);
    EXPECT_DOUBLE_EQ(s.meanAll(), (400 + 500 + 620 + 700 + 660) / 5.0);
    EXPECT_DOUBLE_EQ(s.difference("incongruent", "congruent"), 210);
    // Against a condition without a correct trial there is no effect: 0,
    // not the other mean and not NaN.
    EXPECT_EQ(s.difference("incongruent", "neutral"), 0);
    EXPECT_EQ(s.difference("neutral", "congruent"), 0);
    EXPECT_EQ(s.sd("neutral"), 0);
    EXPECT_EQ(rt::populationSd({300}), 0);
}

namespace {
// A trial engine on virtual time with a fixed foreperiod and a scripted
// sequence of trials.
struct EngineRig {
    VirtualTime time;
    std::unique_ptr<TimerHost> timers = time.makeTimers();
    QList<rt::DrawnTrial> drawnTrials;
    int finished = 0;
    QList<int> marks;
    std::unique_ptr<TrialEngine> engine;

    explicit EngineRig(TrialEngine::Config c, rt::OnsetSource *onsets = nullptr)
    {
        if (!c.foreperiodMs)
            c.foreperiodMs = [] { return 1000; };
        TrialEngine::Hooks h;
        h.draw = [this](int n) { return drawnTrials.value(n - 1, rt::DrawnTrial{"neutral", "x", "left"}); };
        h.finished = [this] { ++finished; };
        h.closed = [this](const rt::TrialRow &, int mark) { marks << mark; };
        engine = std::make_unique<TrialEngine>(*timers, time, onsets, c, h);
    }
    // Waits out the foreperiod, then answers after `rt` ms.
    bool answer(const QString &response, int rt)
    {
        time.advance(1000 + rt);
        return engine->respond(response, time.nowMs());
    }
};
} // namespace

TEST(TrialEngine, OneCountedAnswerPerTrialFromTheOnsetAndFeedbackBeforeTheNext)
{
    TrialEngine::Config c;
    c.trials = 3;
    EngineRig rig(c);
    rig.drawnTrials = {{"congruent", "<<<<<", "left"}, {"incongruent", "<<><<", "right"}, {"neutral", "--<--", "left"}};
    rig.time.advance(100);
    rig.engine->start();
    EXPECT_EQ(rig.engine->state(), TrialEngine::State::Foreperiod);
    // Early: the stimulus is not there yet.
    rig.time.advance(500);
    EXPECT_FALSE(rig.engine->respond("left", rig.time.nowMs()));
    rig.time.advance(500 + 420);
    EXPECT_TRUE(rig.engine->respond("left", rig.time.nowMs()));
    // A second answer to the same trial does not count.
    EXPECT_FALSE(rig.engine->respond("right", rig.time.nowMs()));
    EXPECT_EQ(rig.engine->mark(), TrialEngine::Mark::Right);
    rig.time.advance(349);
    EXPECT_EQ(rig.engine->trial(), 1);
    rig.time.advance(1);
    EXPECT_EQ(rig.engine->trial(), 2);
    // A wrong answer still advances after the feedback.
    EXPECT_TRUE(rig.answer("left", 610));
    rig.time.advance(350);
    EXPECT_TRUE(rig.answer("left", 505));
    EXPECT_EQ(rig.finished, 0);
    rig.time.advance(350);
    EXPECT_EQ(rig.finished, 1);
    EXPECT_EQ(rig.engine->state(), TrialEngine::State::Done);
    EXPECT_EQ(rig.engine->hits(), 2);
    EXPECT_EQ(rig.engine->errors(), 1);
    EXPECT_DOUBLE_EQ(rig.engine->stats().mean("congruent"), 420);
    EXPECT_EQ(rig.engine->stats().count("incongruent"), 0);

    const QList<rt::TrialRow> &log = rig.engine->log();
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[0].onsetMs, 1000); // from the run's start
    EXPECT_EQ(log[1].onsetMs, 1000 + 420 + 350 + 1000);
    EXPECT_EQ(log[1].condition, "incongruent");
    EXPECT_EQ(log[1].response, "left");
    EXPECT_EQ(log[1].correctResponse, "right");
    EXPECT_FALSE(log[1].correct);
    EXPECT_EQ(log[1].rtMs, 610.0);
    EXPECT_TRUE(log[2].correct);
    EXPECT_FALSE(log[0].anticipation);
}

TEST(TrialEngine, AnAnswerWithin100MsOfTheOnsetIsAnAnticipationAndCountedAsAnyOther)
{
    TrialEngine::Config c;
    c.trials = 3;
    EngineRig rig(c);
    rig.engine->start();
    EXPECT_TRUE(rig.answer("left", 99)); // right, but too fast to be a response
    rig.time.advance(350);
    EXPECT_TRUE(rig.answer("right", 0)); // wrong at the onset
    rig.time.advance(350);
    EXPECT_TRUE(rig.answer("left", 100));
    rig.time.advance(350);
    EXPECT_EQ(rig.engine->hits(), 2);
    EXPECT_EQ(rig.engine->errors(), 1);
    EXPECT_EQ(rig.engine->stats().count("neutral"), 2);
    const QList<rt::TrialRow> &log = rig.engine->log();
    ASSERT_EQ(log.size(), 3);
    EXPECT_TRUE(log[0].anticipation);
    EXPECT_TRUE(log[1].anticipation);
    EXPECT_FALSE(log[2].anticipation);
    EXPECT_EQ(rt::anticipations(log), 2);
}

TEST(TrialEngine, TheResponseWindowEndsInAMissOrAWithheldTrial)
{
    TrialEngine::Config c;
    c.trials = 3;
    c.responseWindowMs = 800;
    c.pauseMs = 200;
    c.feedbackMsFor = [](int mark) { return mark == int(TrialEngine::Mark::Right) ? 0 : 300; };
    EngineRig rig(c);
    rig.drawnTrials = {{"go", "A", "press"}, {"nogo", "B", ""}, {"nogo", "C", ""}};
    rig.engine->start();
    rig.time.advance(1000 + 800);
    EXPECT_EQ(rig.engine->mark(), TrialEngine::Mark::Miss);
    EXPECT_FALSE(rig.engine->respond("press", rig.time.nowMs()));
    rig.time.advance(300 + 200);
    EXPECT_EQ(rig.engine->trial(), 2);
    // Withheld to the end of the window: right, with no reaction time.
    rig.time.advance(1000 + 800);
    EXPECT_EQ(rig.engine->mark(), TrialEngine::Mark::Right);
    rig.time.advance(200);
    // Pressing on a no-go trial is an error.
    EXPECT_TRUE(rig.answer("press", 250));
    EXPECT_EQ(rig.engine->mark(), TrialEngine::Mark::Wrong);
    rig.time.advance(300);
    EXPECT_EQ(rig.finished, 1);
    EXPECT_EQ(rig.engine->misses(), 1);
    EXPECT_EQ(rig.engine->withheld(), 1);
    EXPECT_EQ(rig.engine->errors(), 1);
    EXPECT_FALSE(rig.engine->log()[0].rtMs.has_value());
    EXPECT_TRUE(rig.engine->log()[1].correct);
    EXPECT_EQ(rig.marks,
              (QList<int>{int(TrialEngine::Mark::Miss), int(TrialEngine::Mark::Right), int(TrialEngine::Mark::Wrong)}));
}

namespace {
// An onset source whose frame is presented when the test says so.
struct ManualOnsets : rt::OnsetSource {
    std::function<void(qint64)> pending;
    int stampNextFrame(std::function<void(qint64)> s) override
    {
        pending = std::move(s);
        return 7;
    }
    void cancelStamp(int token) override
    {
        EXPECT_EQ(token, 7);
        pending = nullptr;
    }
    void present(qint64 at)
    {
        auto p = std::move(pending);
        pending = nullptr;
        if (p)
            p(at);
    }
};
} // namespace

TEST(TrialEngine, TheOnsetIsThePresentedFrameNotTheRequest)
{
    ManualOnsets frames;
    TrialEngine::Config c;
    c.trials = 1;
    EngineRig rig(c, &frames);
    rig.engine->start();
    rig.time.advance(1000);
    EXPECT_EQ(rig.engine->state(), TrialEngine::State::Presenting);
    // Nothing counts before the frame is on screen.
    EXPECT_FALSE(rig.engine->respond("left", rig.time.nowMs()));
    rig.time.advance(12);
    frames.present(1011);
    EXPECT_EQ(rig.engine->onsetMs(), 1011);
    // An input event stamped before the onset is early, whenever handled.
    EXPECT_FALSE(rig.engine->respond("left", 1005));
    rig.time.advance(400);
    EXPECT_TRUE(rig.engine->respond("left", 1011 + 388));
    EXPECT_EQ(rig.engine->log()[0].rtMs, 388.0);
    // A stamp pending when the run is dropped is never delivered.
    rig.engine->start();
    rig.time.advance(1000);
    ASSERT_TRUE(frames.pending);
    rig.engine->cancel();
    EXPECT_FALSE(frames.pending);
}

TEST(EventTimeMapper, UsesTheKnownBaseWhenItFitsElseLearnsTheLeastDelay)
{
    rt::EventTimeMapper known;
    known.setKnownOffset(-5000);
    EXPECT_EQ(known.map(5300, 310), 300); // 10 ms of delivery
    // A stamp that would map after its receipt is not of that base.
    rt::EventTimeMapper m;
    m.setKnownOffset(100000);
    EXPECT_EQ(m.map(1000, 2000), 2000); // first event: its receipt
    EXPECT_EQ(m.map(1500, 2503), 2500); // later: the least delay seen
    EXPECT_EQ(m.map(1600, 2601), 2600);
    // A base that jumps is learnt again instead of giving nonsense.
    EXPECT_EQ(m.map(900000, 2700), 2700);
}

TEST(TrialRecord, CsvQuotesTextAndGuardsAgainstFormulas)
{
    rt::SessionTrials s{"id-1", "stroop", "2026-12-15T09:30:00.000Z", {}};
    s.rows.append({1, "incongruent", "RED, in blue", "blue", "red", false, 1250, 612.5});
    s.rows.append({2, "congruent", "=HYPERLINK(\"x\")", "red", "", false, 2900, std::nullopt});
    s.rows.append(
        {3, "", "", "C", "C", true, 4000, 800.0, "win=50 loss=-50 net=0", "2026-12-15T09:29:10.250Z", "key:C"});
    const QString csv = rt::trialsCsv({s});
    const QStringList lines = csv.split("\r\n");
    EXPECT_EQ(lines[0], "session_id,game_type,timestamp,trial,condition,stimulus,correct_response,response,correct,"
                        "onset_ms,rt_ms,outcome,anticipation,profile_id,person,difficulty,mode,app_version,wall_time,"
                        "response_device");
    EXPECT_EQ(lines[1],
              "id-1,stroop,2026-12-15T09:30:00.000Z,1,incongruent,\"RED, in blue\",blue,red,0,1250,612.5,,0,,,,,,,");
    EXPECT_EQ(lines[2],
              "id-1,stroop,2026-12-15T09:30:00.000Z,2,congruent,\"'=HYPERLINK(\"\"x\"\")\",red,,0,2900,,,0,,,,,,,");
    EXPECT_EQ(lines[3], "id-1,stroop,2026-12-15T09:30:00.000Z,3,,,C,C,1,4000,800,win=50 loss=-50 net=0,0,,,,,,"
                        "2026-12-15T09:29:10.250Z,key:C");
    // The session's own fields repeat on each of its rows, guarded as text.
    s.profileId = "students";
    s.person = "@me";
    s.difficulty = "ink";
    s.mode = "20t";
    s.appVersion = "1.82.0";
    const QStringList tagged = rt::trialsCsv({s}).split("\r\n");
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(tagged[i].contains(",students,'@me,ink,20t,1.82.0,")) << tagged[i].toStdString();
    // Rows survive their stored form; broken rows are dropped.
    QJsonArray stored = rt::trialsToJson(s.rows);
    stored.append(QString("not a row"));
    const QList<rt::TrialRow> back = rt::trialsFromJson(stored);
    ASSERT_EQ(back.size(), 3);
    EXPECT_EQ(back[2].outcome, s.rows[2].outcome);
    EXPECT_EQ(back[2].wallTime, s.rows[2].wallTime);
    EXPECT_EQ(back[2].responseDevice, "key:C");
    EXPECT_TRUE(back[0].wallTime.isEmpty());
    EXPECT_EQ(back[0].rtMs, 612.5);
    EXPECT_FALSE(back[1].rtMs.has_value());
    EXPECT_EQ(back[1].stimulus, s.rows[1].stimulus);
}

TEST(TrialRecord, AnswersFasterThan100MsAreMarkedAsAnticipations)
{
    // rt (ms, none: no answer) and whether the row is an anticipation: the
    // mark is rt < 100, so 99.9 is one and 100 is not.
    const struct {
        std::optional<double> rt;
        bool anticipation;
    } cases[] = {{0.0, true},    {42.0, true},   {99.0, true},   {99.9, true},
                 {100.0, false}, {100.5, false}, {350.0, false}, {std::nullopt, false}};
    QList<rt::TrialRow> rows;
    int expected = 0;
    for (const auto &c : cases) {
        EXPECT_EQ(rt::isAnticipation(c.rt), c.anticipation) << c.rt.value_or(-1);
        rt::TrialRow r;
        r.trial = int(rows.size()) + 1;
        r.rtMs = c.rt;
        rows << r;
        expected += c.anticipation ? 1 : 0;
    }
    EXPECT_TRUE(rt::hasResponseTimes(rows));
    EXPECT_FALSE(rt::hasResponseTimes({rt::TrialRow{}}));
    EXPECT_EQ(rt::anticipations(rows), 0); // nothing is marked yet
    rt::markAnticipations(rows);
    ASSERT_EQ(rt::anticipations(rows), expected);
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].anticipation, cases[i].anticipation) << i;

    // The mark survives the stored form and is the CSV's column after the
    // outcome; a row stored without it reads as none, a marked row as
    // marked.
    const QList<rt::TrialRow> back = rt::trialsFromJson(rt::trialsToJson(rows));
    ASSERT_EQ(back.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(back[i].anticipation, cases[i].anticipation) << i;
    EXPECT_FALSE(rt::trialsToJson({rows[5]})[0].toObject().contains("anticipation"));
    const QStringList lines = rt::trialsCsv({{"s", "cpt", "t", rows}}).split("\r\n");
    ASSERT_GE(lines.size(), 3);
    const QStringList header = lines[0].split(',');
    const qsizetype column = header.indexOf("anticipation");
    ASSERT_EQ(column, header.indexOf("outcome") + 1);
    EXPECT_EQ(lines[1].split(',').value(column), "1") << lines[1].toStdString();
    EXPECT_EQ(lines[5].split(',').value(column), "0") << lines[5].toStdString();
}

TEST(TrialRecord, KeptBesideItsSessionAndCarriedByTheBackup)
{
    TempStore temp;
    VirtualTime clock;
    SystemRandom random; // distinct session ids
    ActiveProfile profile;
    SessionStore::Deps d;
    d.store = temp.store.get();
    d.clock = &clock;
    d.random = &random;
    d.profile = &profile;
    SessionStore sessions(d);
    const QJsonObject record{{"game_type", "flanker"},
                             {"score", 900},
                             {"time_seconds", 31.5},
                             {"difficulty", "medium"},
                             {"mode", "20t"},
                             {"errors", 1},
                             {"details", QJsonObject{{"mean_rt", 480}}}};
    const QJsonObject first = sessions.saveSession(record);
    sessions.saveSession(QJsonObject(record));
    const QJsonObject third = sessions.saveSession(record);
    const QList<rt::TrialRow> rows{{1, "congruent", "<<<<<", "left", "left", true, 900, 455},
                                   {2, "incongruent", ">><>>", "left", "right", false, 2100, 530}};
    ASSERT_TRUE(sessions.saveTrials(third.value("id").toString(), rt::trialsToJson(rows)));
    ASSERT_TRUE(sessions.saveTrials(first.value("id").toString(), rt::trialsToJson(rows.mid(0, 1))));
    // Not in the record, whose details go to the remote table.
    for (const QJsonObject &s : sessions.getSessions())
        EXPECT_FALSE(s.value("details").toObject().contains("trials"));
    const QList<rt::SessionTrials> all = sessions.allTrials();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].sessionId, first.value("id").toString()); // sessions' order
    EXPECT_EQ(all[1].rows.size(), 2);

    // Through a backup into a fresh store.
    const BackupBuild b = buildBackupJSON(*temp.store, "1.0.0", clock);
    ASSERT_TRUE(b.ok);
    TempStore other;
    const RestoreResult r = restoreBackupJSON(*other.store, b.text, "1.0.0", clock, other.dir.filePath("backups"));
    ASSERT_TRUE(r.ok) << r.message("en").toStdString();
    d.store = other.store.get();
    SessionStore restored(d);
    const QList<rt::SessionTrials> back = restored.allTrials();
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(rt::trialsCsv(back), rt::trialsCsv(all));
    EXPECT_EQ(rt::trialsFromJson(restored.trialsOf(third.value("id").toString()))[1].rtMs, 530.0);
}

TEST(TrialRecord, NumbersOutOfRangeLeaveTheirRowUnread)
{
    const QJsonObject good{{"trial", 2}, {"onset_ms", 1500}, {"rt_ms", 480.5}};
    const struct {
        const char *name;
        QJsonObject row;
    } cases[] = {
        {"onset 1e27", {{"trial", 1}, {"onset_ms", 1e27}}},
        {"onset -1e27", {{"trial", 1}, {"onset_ms", -1e27}}},
        {"onset as text", {{"trial", 1}, {"onset_ms", "NaN"}}},
        {"onset null", {{"trial", 1}, {"onset_ms", QJsonValue::Null}}},
        {"onset not whole", {{"trial", 1}, {"onset_ms", 10.5}}},
        {"trial 1e27", {{"trial", 1e27}, {"onset_ms", 0}}},
        {"trial -1", {{"trial", -1}, {"onset_ms", 0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const QList<rt::TrialRow> rows = rt::trialsFromJson(QJsonArray{c.row, good});
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].trial, 2);
        EXPECT_EQ(rows[0].onsetMs, 1500);
        EXPECT_TRUE(log.contains("A stored trial with a number out of range was skipped"));
    }
    // A reaction time out of range reads as no answer; the row stays.
    const QList<rt::TrialRow> rows =
        rt::trialsFromJson(QJsonArray{QJsonObject{{"trial", 3}, {"onset_ms", 0}, {"rt_ms", 1e300}}});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_FALSE(rows[0].rtMs.has_value());
}

// --- the play's timing record ---

namespace {
struct SetClock final : MonotonicClock {
    qint64 now = 0;
    qint64 nowMs() const override { return now; }
};
// Timers that fire when the test says, however late.
struct HeldTimers final : TimerHost {
    std::map<int, Callback> held;
    int next = 0;
    int singleShot(int, Callback cb) override { return held[++next] = std::move(cb), next; }
    int repeat(int, Callback cb) override { return held[++next] = std::move(cb), next; }
    void cancel(int id) override { held.erase(id); }
    void cancelAll() override { held.clear(); }
    void fire(int id) { held.at(id)(); }
};
// Presents each change when the test says, on the same clock.
struct HeldFrames final : rt::OnsetSource {
    SetClock &clock;
    std::map<int, std::function<void(qint64)>> pending;
    int next = 0;
    explicit HeldFrames(SetClock &c) : clock(c) {}
    int stampNextFrame(std::function<void(qint64)> stamped) override { return pending[++next] = stamped, next; }
    void cancelStamp(int token) override { pending.erase(token); }
    void present()
    {
        for (auto &[token, stamped] : std::exchange(pending, {}))
            stamped(clock.now);
    }
};
// A play's timing record on timers and frames the test holds.
class HeldPlay : public ::testing::Test {
protected:
    SetClock clock;
    HeldFrames frames{clock};
    HeldTimers *held = new HeldTimers; // owned by `timers`
    HeldTimers &fire = *held;
    rt::DueTimers timers{std::unique_ptr<TimerHost>(held), clock};
    rt::OnsetTiming timing{frames, clock, &timers};
};
} // namespace

TEST_F(HeldPlay, LatenessIsTheStampedFrameAgainstTheTimeTheOnsetWasDueFor)
{
    QList<qint64> seen;
    const auto show = [&] { timing.stampNextFrame([&](qint64 at) { seen << at; }); };
    // Due at 1000, the timer fires late at 1030 and the frame comes at
    // 1042: 42 ms late.
    const int late = timers.singleShot(1000, show);
    clock.now = 1030;
    fire.fire(late);
    EXPECT_FALSE(timers.runningDueMs().has_value()) << "outside a callback nothing is due";
    clock.now = 1042;
    frames.present();
    // A change made outside a timer (an answer's feedback) counts from
    // when it was asked for.
    clock.now = 2000;
    show();
    clock.now = 2016;
    frames.present();
    // A repeating timer's third tick is due three intervals after its start
    // (the frames of the first two ticks never come).
    EXPECT_EQ(timing.take().size(), 2);
    const int tick = timers.repeat(100, show);
    for (int i = 1; i <= 3; ++i) {
        clock.now = 2016 + 100 * i + 4;
        frames.pending.clear();
        fire.fire(tick);
    }
    // A stamp dropped before its frame is never recorded.
    const int dropped = timing.stampNextFrame([](qint64) {});
    timing.cancelStamp(dropped);
    clock.now = 2329;
    frames.present();
    const QList<rt::OnsetTiming::Onset> onsets = timing.take();
    ASSERT_EQ(onsets.size(), 1);
    EXPECT_EQ(onsets[0].scheduledMs, 2316);
    EXPECT_EQ(onsets[0].stampedMs, 2329);
    EXPECT_EQ(seen, (QList<qint64>{1042, 2016, 2329}));
    EXPECT_TRUE(timing.take().isEmpty()) << "a take starts afresh";
}

TEST_F(HeldPlay, TheFirstOnsetsOfAPlayAreKeptInOrder)
{
    const int a = timers.singleShot(1000, [&] { timing.stampNextFrame({}); });
    clock.now = 1030;
    fire.fire(a);
    clock.now = 1042;
    frames.present();
    clock.now = 2000;
    timing.stampNextFrame({});
    clock.now = 2016;
    frames.present();
    const QList<rt::OnsetTiming::Onset> onsets = timing.take();
    ASSERT_EQ(onsets.size(), 2);
    EXPECT_EQ(onsets[0].scheduledMs, 1000);
    EXPECT_EQ(onsets[0].stampedMs, 1042);
    EXPECT_EQ(onsets[1].scheduledMs, 2000);
    EXPECT_EQ(onsets[1].stampedMs, 2016);
}

TEST(PlayTiming, PercentilesAndTheMedianFrameInterval)
{
    struct Case {
        QList<double> values;
        double p;
        std::optional<double> want;
    };
    for (const Case &c :
         {Case{{}, 50, std::nullopt}, Case{{7}, 99, 7.0}, Case{{4, 1, 3, 2}, 50, 2.0}, Case{{5, 1, 4, 2, 3}, 50, 3.0},
          Case{QList<double>(99, 1.0) << 40, 99, 1.0}, Case{QList<double>(98, 1.0) << 40 << 41, 99, 40.0}})
        EXPECT_EQ(rt::percentile(c.values, c.p), c.want) << c.values.size() << " values, p" << c.p;

    // Intervals counted since an earlier reading: 3 × 16 ms and 2 × 17 ms
    // arrived after it; the earlier 40 ms ones do not count.
    QList<quint32> before(50, 0), after(50, 0);
    before[40] = 5;
    after[40] = 5;
    after[16] = 3;
    after[17] = 2;
    EXPECT_EQ(rt::medianFrameInterval(before, after), 16.0);
    after[17] = 3; // six intervals: the middle two are 16 and 17
    EXPECT_EQ(rt::medianFrameInterval(before, after), 16.5);
    EXPECT_EQ(rt::medianFrameInterval({}, after), 17.0);
    EXPECT_FALSE(rt::medianFrameInterval(after, after).has_value());
    EXPECT_FALSE(rt::medianFrameInterval({}, {}).has_value());
    // The pauses of a window that draws on change (here twenty of 400 ms
    // and more) are no frame interval.
    QList<quint32> paused = after;
    paused.resize(1000, 0);
    paused[400] = 12;
    paused[999] = 8;
    EXPECT_EQ(rt::medianFrameInterval({}, paused), 17.0);
    paused[16] = paused[17] = 0;
    paused[40] = 0;
    EXPECT_FALSE(rt::medianFrameInterval({}, paused).has_value()) << "only pauses";
}

TEST(PlayTiming, TrialsFindTheClockTimeTheirOnsetsCountFrom)
{
    // Rows count from a run that began at 5000 on the clock, not at the
    // play's start (4800): their stamped onsets and answers place them.
    QList<rt::TrialRow> rows;
    rows.append({1, "a", "", "x", "x", true, 700, 300.0});
    rows.append({2, "a", "", "x", "", false, 2100, std::nullopt});
    rows.append({3, "a", "", "x", "y", false, 3500, 450.0});
    const QList<qint64> stamps{5700, 7100, 8500};
    const QList<qint64> answers{6000, 8950};
    EXPECT_EQ(rt::trialsOrigin(rows, stamps, answers, 4800), 5000);
    // Answers alone place them as well; with nothing recorded the guess holds.
    EXPECT_EQ(rt::trialsOrigin(rows, {}, answers, 4800), 5000);
    EXPECT_EQ(rt::trialsOrigin(rows, {}, {}, 4800), 4800);
    // A guess that fits as well as another start wins the tie.
    EXPECT_EQ(rt::trialsOrigin(rows, {5700, 7100, 8500, 5900, 7300, 8700}, {}, 5200), 5200);
}
