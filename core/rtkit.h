#pragma once
// The machinery every reaction-time game shares: reaction-time statistics
// per condition, the per-trial record, the trial engine (foreperiod,
// stimulus, answer, feedback, pause between trials), the response window
// (answer or withhold within a limit) and the mapping of input events' own
// timestamps onto the game's clock. QtCore only; time, timers and the
// moment a stimulus is presented come in through seams.
#include "seams.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace kelvara::rt {

// The plain mean of a list, 0 for an empty one.
double mean(const QList<double> &values);
// The population standard deviation, 0 for fewer than two values.
double populationSd(const QList<double> &values);

// Correct reaction times (ms) per condition.
class RtStats {
public:
    void clear();
    void add(const QString &condition, double ms);
    int count(const QString &condition) const;
    int countAll() const { return int(m_all.size()); }
    // 0 when the condition has no correct trial.
    double mean(const QString &condition) const;
    double sd(const QString &condition) const;
    double meanAll() const;
    double sdAll() const;
    const QList<double> &times(const QString &condition) const;
    // mean(a) - mean(b), or 0 when either condition has no correct trial:
    // an effect against an empty condition is no effect.
    double difference(const QString &a, const QString &b) const;
    // Beside a difference of conditions' means, the correct answers each
    // condition had (`n_correct_<condition>`): a reader of the record tells
    // "no effect" from "not formed" by them.
    void insertCorrectCounts(QJsonObject &details, const QStringList &conditions) const;

private:
    QMap<QString, QList<double>> m_times;
    QList<double> m_all;
};

// One trial of the per-trial record. The onset is in ms from the run's
// start; a trial without an answer has no reaction time.
struct TrialRow {
    int trial = 0;
    QString condition;
    QString stimulus;
    QString correctResponse;
    QString response;
    bool correct = false;
    qint64 onsetMs = 0;
    std::optional<double> rtMs;
    // What the answer brought, for games whose trials pay or cost something
    // (a deck's win and loss, a burst balloon, a perseverative sort); empty
    // for the others.
    QString outcome;
    // The onset's wall-clock time (ISO 8601 UTC with ms), set when the
    // play is saved; empty in rows stored before it was kept.
    QString wallTime;
    // What gave the answer: "key:F", "key:Space", "mouse", "touch", "pen";
    // empty for a trial without an answer or one not given by an input
    // event.
    QString responseDevice;
    // Answered sooner after the onset than a response to the stimulus can
    // be (below kAnticipationMs): a guess started before it was seen. Such
    // an answer is counted as the game counts any other.
    bool anticipation = false;

    QJsonObject toJson() const;
    // A stored row; rows that are no object or lack a trial number are
    // refused.
    static std::optional<TrialRow> fromJson(const QJsonValue &value);
};

// Answers faster than this (ms from the onset) are anticipations.
inline constexpr double kAnticipationMs = 100;
bool isAnticipation(const std::optional<double> &rtMs);
// Marks every row answered in less than kAnticipationMs; rows without a
// response time are left as they are.
void markAnticipations(QList<TrialRow> &rows);
// The rows marked as anticipations.
int anticipations(const QList<TrialRow> &rows);
// Whether any row has a response time (the play measured answers).
bool hasResponseTimes(const QList<TrialRow> &rows);

QJsonArray trialsToJson(const QList<TrialRow> &rows);
QList<TrialRow> trialsFromJson(const QJsonArray &rows);

// The per-trial record as CSV (RFC 4180, a header line, texts through the
// formula guard of csv::textCell), each row led by the session it belongs to.
struct SessionTrials {
    QString sessionId;
    QString gameType;
    QString timestamp;
    QList<TrialRow> rows;
    // Repeated on each row from the session (empty for older sessions).
    QString profileId;
    QString person;
    QString difficulty;
    QString mode;
    QString appVersion;
    // The session's fields above taken from its stored record.
    static SessionTrials of(const QJsonObject &session, QList<TrialRow> rows);
};
QString trialsCsv(const QList<SessionTrials> &sessions);
// The same table a session at a time: the header, then each one's rows.
QString trialsCsvHeader();
// The header's column names, in order.
QStringList trialsCsvColumns();
QString trialsCsvRows(const SessionTrials &session);

// When a change made now is first seen: the time the frame that shows it is
// presented. The program stamps it from the window's frame swap; without a
// window the change counts as seen at once.
class OnsetSource {
public:
    virtual ~OnsetSource() = default;
    // Calls `stamped` once, with the presentation time on the game's clock;
    // returns a token for cancelStamp. Several stamps may be pending.
    virtual int stampNextFrame(std::function<void(qint64)> stamped) = 0;
    // Drops a pending stamp.
    virtual void cancelStamp(int token) = 0;
    // How many presented frames followed the one before them by i whole ms
    // (index i, the last index for that long or longer), counted since the
    // source began; empty where no frame is ever presented.
    virtual QList<quint32> frameIntervalCounts() const { return {}; }
};

// The median of the back-to-back intervals (under kBackToBackMs) counted
// between two readings of frameIntervalCounts (`before` may be empty): the
// display's pace while something changes on screen. A window draws only on
// change, so the pauses between changes are no frame interval and are left
// out. None without such an interval.
constexpr int kBackToBackMs = 100;
std::optional<double> medianFrameInterval(const QList<quint32> &before, const QList<quint32> &after);
// The nearest-rank percentile p (0 < p <= 100) of a list: its
// ceil(p / 100 * n)-th smallest value; none for an empty list.
std::optional<double> percentile(QList<double> values, double p);

// The time of the input event being handled right now (a press or a key),
// on the game's clock; none outside the handling of such an event.
class InputClock {
public:
    virtual ~InputClock() = default;
    virtual std::optional<qint64> currentEventMs() = 0;
    // The device of that event ("key:F", "key:Space", "mouse", "touch",
    // "pen"); empty outside the handling of one.
    virtual QString currentEventDevice() { return {}; }
};

// Maps input events' own timestamps (ms in the window system's time base)
// onto the game's clock. The offset between the two bases is learnt from
// the events themselves: the least delay seen between an event's stamp and
// its receipt. A stamp that cannot be mapped sensibly gives the receipt time.
class EventTimeMapper {
public:
    // `baseOffset`: the offset known from the platform (clock = stamp +
    // offset), when the window system stamps on the same monotonic clock.
    void setKnownOffset(std::optional<qint64> offset) { m_known = offset; }
    // The event's time on the game's clock, given its stamp and the clock's
    // time when it was received.
    qint64 map(quint64 stamp, qint64 receivedMs);

private:
    std::optional<qint64> m_known;
    std::optional<qint64> m_learnt;
};

// What a trial shows and expects, drawn by the game before each trial.
struct DrawnTrial {
    QString condition;
    QString stimulus;
    QString correctResponse;
};

// Two-choice and n-choice trials: foreperiod (stimulus hidden), stimulus
// until the answer or the response window's end, feedback, pause, next.
class TrialEngine {
public:
    enum class State { Idle, Foreperiod, Presenting, Open, Feedback, Pause, Done };
    enum class Mark { None, Right, Wrong, Miss };
    struct Config {
        // 0: no fixed count; the game ends the run (endAfterFeedback).
        int trials = 20;
        // The foreperiod of a trial, drawn when it begins.
        std::function<int()> foreperiodMs;
        int feedbackMs = 350;
        // When set, the feedback's length by the trial's mark (0: none).
        std::function<int(int mark)> feedbackMsFor;
        // 0: no deadline, the stimulus waits for the answer.
        int responseWindowMs = 0;
        // When set, the window of each trial, asked at its onset.
        std::function<int()> responseWindowMsFor;
        // After the feedback, before the next trial's foreperiod.
        int pauseMs = 0;
    };
    struct Hooks {
        // Draws trial n (1-based) when its foreperiod begins.
        std::function<DrawnTrial(int)> draw;
        // Something the screen shows changed.
        std::function<void()> changed;
        // A trial got its mark (answer, miss, or a withheld no-go trial).
        std::function<void(const TrialRow &, int mark)> closed;
        // The last trial's feedback is over.
        std::function<void()> finished;
    };
    TrialEngine(TimerHost &timers, MonotonicClock &clock, OnsetSource *onsets, Config config, Hooks hooks);
    ~TrialEngine();

    void start();
    // Drops the run (no more timers, no finish).
    void cancel();
    // An answer given at `atMs` on the clock (the input event's time). It
    // counts only while the stimulus is presented and the trial has no
    // mark; an answer stamped before the onset is early and ignored.
    // Returns whether it counted. A trial whose correct response is empty
    // is to be withheld: an answer is an error, the window's end is right.
    bool respond(const QString &response, qint64 atMs);
    // The run ends when the current trial's feedback is over.
    void endAfterFeedback() { m_endRequested = true; }

    State state() const { return m_state; }
    Mark mark() const { return m_mark; }
    bool stimulusVisible() const
    {
        return m_state == State::Presenting || m_state == State::Open || m_state == State::Feedback;
    }
    int trial() const { return m_trial; }
    int trials() const { return m_config.trials; }
    const DrawnTrial &current() const { return m_drawn; }
    int hits() const { return m_hits; }
    int errors() const { return m_errors; }
    int misses() const { return m_misses; }
    int withheld() const { return m_withheld; }
    const RtStats &stats() const { return m_stats; }
    const QList<TrialRow> &log() const { return m_log; }
    qint64 startMs() const { return m_startMs; }
    // The onset of the current trial on the clock (valid once open).
    qint64 onsetMs() const { return m_onsetMs; }

private:
    void beginTrial();
    void present();
    void onset(qint64 at);
    void expire();
    void close(Mark mark, const QString &response, std::optional<double> rt);
    void afterFeedback();
    void changed();
    TimerHost &m_timers;
    MonotonicClock &m_clock;
    OnsetSource *m_onsets;
    Config m_config;
    Hooks m_hooks;
    State m_state = State::Idle;
    Mark m_mark = Mark::None;
    DrawnTrial m_drawn;
    int m_trial = 0;
    int m_hits = 0;
    int m_errors = 0;
    int m_misses = 0;
    int m_withheld = 0;
    qint64 m_startMs = 0;
    qint64 m_onsetMs = 0;
    int m_windowMs = 0;
    int m_timer = 0;
    int m_stamp = 0;
    bool m_endRequested = false;
    RtStats m_stats;
    QList<TrialRow> m_log;
};

// One run of trials as a game plays it: the trial engine made afresh for
// each run, and the moment the run ended.
class TrialRun {
public:
    TrialRun(TimerHost &timers, MonotonicClock &clock, OnsetSource *onsets)
        : m_timers(timers), m_clock(clock), m_onsets(onsets)
    {
    }
    void start(TrialEngine::Config config, TrialEngine::Hooks hooks);
    void cancel();
    bool respond(const QString &response, qint64 atMs) { return m_engine && m_engine->respond(response, atMs); }
    void endAfterFeedback()
    {
        if (m_engine)
            m_engine->endAfterFeedback();
    }
    const TrialEngine *engine() const { return m_engine.get(); }
    // From the start to the end of the run (or to now while it runs).
    double elapsedSeconds() const;

private:
    TimerHost &m_timers;
    MonotonicClock &m_clock;
    OnsetSource *m_onsets;
    std::unique_ptr<TrialEngine> m_engine;
    qint64 m_endMs = -1;
};

// A game's timers that know, while a callback runs, the time it was due
// on the clock: the time a change it makes was scheduled for.
class DueTimers final : public TimerHost {
public:
    DueTimers(std::unique_ptr<TimerHost> inner, MonotonicClock &clock) : m_inner(std::move(inner)), m_clock(clock) {}
    int singleShot(int ms, Callback cb) override;
    int repeat(int ms, Callback cb) override;
    void cancel(int id) override { m_inner->cancel(id); }
    void cancelAll() override { m_inner->cancelAll(); }
    // The due time of the callback running now; none outside one.
    std::optional<qint64> runningDueMs() const { return m_running; }

private:
    std::unique_ptr<TimerHost> m_inner;
    MonotonicClock &m_clock;
    std::optional<qint64> m_running;
};

// The onset stamps of a play, kept as they pass to the real source: for
// each, the time it was scheduled for (the due time of the timer that made
// the change, else the time it was asked for) and the stamped time.
class OnsetTiming final : public OnsetSource {
public:
    struct Onset {
        qint64 scheduledMs = 0;
        qint64 stampedMs = 0;
    };
    OnsetTiming(OnsetSource &inner, MonotonicClock &clock, const DueTimers *timers)
        : m_inner(inner), m_clock(clock), m_timers(timers)
    {
    }
    int stampNextFrame(std::function<void(qint64)> stamped) override;
    void cancelStamp(int token) override { m_inner.cancelStamp(token); }
    QList<quint32> frameIntervalCounts() const override { return m_inner.frameIntervalCounts(); }
    void setTimers(const DueTimers *timers) { m_timers = timers; }
    // The onsets stamped since the last take, and a fresh start.
    QList<Onset> take() { return std::exchange(m_onsets, {}); }

private:
    OnsetSource &m_inner;
    MonotonicClock &m_clock;
    const DueTimers *m_timers;
    QList<Onset> m_onsets;
};

// The clock time a play's trial rows count their onsets from. Rows keep
// onsets relative to their run's start; the play knows the absolute times
// of its stamped onsets and of its answers. Of the candidate starts (the
// guess first, then those that put an early row on a stamp or an answer),
// the one that puts the most rows' onsets on stamps and answers (onset +
// rt) on answer times; the guess on a tie or when nothing matches.
qint64 trialsOrigin(const QList<TrialRow> &rows, const QList<qint64> &stampedMs, const QList<qint64> &answerMs,
                    qint64 guessMs);

// max(0, round(hitPoints * hits - errorPoints * errors - rtWeight * meanMs)),
// halves rounded up: the score of the conflict tasks.
double speedAccuracyScore(int hits, int errors, double meanMs, double hitPoints, double errorPoints, double rtWeight);

} // namespace kelvara::rt
