// The game kit on its own: the game base's save and timers, option rows and
// boards as list models, and virtual time with one timer host per game.
#include "components/boardmodel.h"
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "support/gameharness.h"
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::test;

namespace {

// A game of the smallest kind: a play that ends after 3 s on its own timer,
// or at once by its demonstration step.
class CountdownSession : public GameSession {
    Q_OBJECT
public:
    int begun = 0;
    int abandoned = 0;
    bool demoStep() override
    {
        if (phase() != Playing)
            return false;
        end();
        return true;
    }
    void end()
    {
        finish(GameRecord{95, 3.5, QStringLiteral("easy"), QStringLiteral("10t"), 2, {}},
               {ResultFigure::number("yourScore", 95)});
    }
    using GameSession::finish;

protected:
    void beginPlay() override
    {
        ++begun;
        timers().singleShot(3000, [this] { end(); });
        timers().repeat(100, [] {});
    }
    void abandonPlay() override { ++abandoned; }
};

// A game that builds its own per-trial rows (unmarked) and ends with them;
// a reaction-time game or one whose times run between moves.
class RowsSession : public GameSession {
    Q_OBJECT
public:
    QList<rt::TrialRow> rows;
    QJsonObject details;
    bool reactions = true;
    bool timesReactions() const override { return reactions; }
    void end() { finish(GameRecord{10, 1, QStringLiteral("easy"), QStringLiteral("3t"), 0, details}, {}, rows); }

protected:
    void beginPlay() override {}
};

} // namespace

TEST(GameKit, ASavedPlayMarksAndCountsItsAnticipationsWhicheverGameMadeTheRows)
{
    // The response times of a play's rows (-1: no answer), whether the game
    // times reactions, and the count its details should carry (-1: none).
    const struct {
        QList<double> rts;
        bool reactions;
        int anticipations;
    } cases[] = {
        {{50, 150, -1, 99.5, 100}, true, 2},
        {{420, 380}, true, 0},
        {{-1, -1}, true, -1},
        {{}, true, -1},
        // Quick moves of a puzzle are no anticipations.
        {{50, 60, 900}, false, -1},
    };
    for (const auto &c : cases) {
        GameHarness h;
        auto s = h.open<RowsSession>();
        s->details = QJsonObject{{"mean_rt", 123}};
        s->reactions = c.reactions;
        for (double rt : c.rts) {
            rt::TrialRow r;
            r.trial = int(s->rows.size()) + 1;
            if (rt >= 0)
                r.rtMs = rt;
            s->rows << r;
        }
        s->start();
        s->end();
        ASSERT_EQ(h.saved().size(), 1);
        const QJsonObject d = h.saved()[0].value("details").toObject();
        EXPECT_EQ(d.value("mean_rt").toInt(), 123); // the game's own details stay
        EXPECT_EQ(d.contains("anticipations"), c.anticipations >= 0) << c.rts.size();
        if (c.anticipations >= 0)
            EXPECT_EQ(d.value("anticipations").toInt(), c.anticipations);
        if (c.rts.isEmpty())
            continue;
        const QList<rt::TrialRow> stored = rt::trialsFromJson(h.sessions->trialsOf(s->savedSessionId()));
        ASSERT_EQ(stored.size(), c.rts.size());
        for (qsizetype i = 0; i < stored.size(); ++i)
            EXPECT_EQ(stored[i].anticipation, c.reactions && c.rts[i] >= 0 && c.rts[i] < 100) << i;
    }
}

TEST(GameKit, FinishSavesOnceAndShowsWhatTheStoreCredited)
{
    GameHarness h;
    auto s = h.open<CountdownSession>();
    // Outside the registered games, the session has no catalogue entry.
    EXPECT_TRUE(s->gameId().isEmpty());
    s->start();
    EXPECT_EQ(s->phase(), GameSession::Playing);
    h.time.advance(3000);
    EXPECT_EQ(s->phase(), GameSession::Result);
    EXPECT_EQ(h.time.pending(), 0); // the repeating timer went with the end
    s->end();                       // a second end of the same play
    ASSERT_EQ(h.saved().size(), 1);
    EXPECT_EQ(h.saved()[0].value("score").toInt(), 95);
    // round(95 / 20) - 2 = 3 tokens, credited to the active profile.
    EXPECT_EQ(s->tokensCredited(), 3);
    EXPECT_EQ(h.tokens->getTokens("free"), 3);
    ASSERT_EQ(s->resultFigures().size(), 1);
    EXPECT_EQ(s->resultFigures()[0].toMap().value("value").toString(), QStringLiteral("95"));
}

TEST(GameKit, RestartAndLeaveDropThePlayAndItsTimers)
{
    GameHarness h;
    auto s = h.open<CountdownSession>();
    s->start();
    s->restart();
    EXPECT_EQ(s->phase(), GameSession::Config);
    EXPECT_EQ(s->abandoned, 1);
    EXPECT_EQ(h.time.pending(), 0);
    s->start();
    QSignalSpy left(s.get(), &GameSession::leaveRequested);
    s->leave();
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(s->abandoned, 2);
    h.time.advance(10000);
    EXPECT_TRUE(h.saved().isEmpty());
}

TEST(GameKit, PresetOpeningStartsOnceAndPlayToEndWaitsForTimers)
{
    GameHarness h;
    auto s = h.open<CountdownSession>({{"wu", "1"}});
    EXPECT_EQ(s->begun, 1);
    s->componentComplete(); // never twice
    EXPECT_EQ(s->begun, 1);
    s->playAgain();
    EXPECT_EQ(s->begun, 1); // play again returns to config only
    EXPECT_EQ(s->phase(), GameSession::Config);
}

TEST(GameKit, ReadersOfPresetParameters)
{
    struct Probe : CountdownSession {
        using GameSession::presetBool;
        using GameSession::presetNum;
        using GameSession::presetStr;
    };
    GameHarness h;
    auto s = h.open<Probe>({{"size", "12abc"}, {"neg", " -3"}, {"f", "6.5"}, {"b", "yes"}, {"z", "0"}, {"e", ""}});
    EXPECT_EQ(s->presetNum("size", 5), 12);
    EXPECT_EQ(s->presetNum("neg", 5), -3);
    EXPECT_EQ(s->presetNum("f", 5), 6);
    EXPECT_EQ(s->presetNum("none", 5), 5);
    EXPECT_TRUE(s->presetBool("b", true));
    EXPECT_FALSE(s->presetBool("z", true));
    EXPECT_EQ(s->presetStr("e", "x"), QStringLiteral("x"));
    EXPECT_FALSE(s->isPreset());
}

TEST(GameKit, OptionRowsChangeOnlyTheRowsThatDiffer)
{
    OptionModel m;
    m.setOptions({{"a", "easy", {}, {}, true, false, true}, {"b", "hard", {}, {}, false, true, false}});
    QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
    QSignalSpy chosen(&m, &OptionModel::chosen);
    m.setOptions({{"a", "easy", {}, {}, true, false, false}, {"b", "hard", {}, {}, false, true, false}});
    EXPECT_EQ(reset.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 0);
    m.choose("b"); // not enabled
    m.choose("x"); // not there
    m.choose("a");
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toString(), QStringLiteral("a"));
    m.setOptions({{"c", "medium", {}, {}, true, false, true}});
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(m.data(m.index(0), OptionModel::LabelKeyRole).toString(), QStringLiteral("medium"));
}

TEST(GameKit, TimerHostsOnOneVirtualClockCancelOnlyTheirOwn)
{
    VirtualTime time;
    auto a = time.makeTimers();
    auto b = time.makeTimers();
    QStringList fired;
    a->singleShot(100, [&] { fired << "a"; });
    b->singleShot(50, [&] { fired << "b"; });
    b->repeat(40, [&] { fired << "r"; });
    a->cancelAll();
    time.advance(90);
    EXPECT_EQ(fired, QStringList({"r", "b", "r"}));
    EXPECT_TRUE(time.advanceToNextTimer());
    EXPECT_EQ(time.nowMs(), 120);
    b.reset(); // a host that goes away takes its timers with it
    EXPECT_EQ(time.pending(), 0);
    EXPECT_FALSE(time.advanceToNextTimer());
}

#include "test_gamekit.moc"
