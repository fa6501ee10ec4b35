/*
 * Runs timed trials, keeps a record of each and turns the records into statistics, JSON and CSV.
 * TrialRun makes a TrialEngine, which timers carry from foreperiod through presentation, answer
 * window and feedback to the next trial. Answers come in through respond(), with times that must
 * be on the same clock as the onsets; EventTimeMapper brings event stamps onto it. Each trial ends
 * in close(), which appends the TrialRow that the storage, export and trialsOrigin code work on.
 * DueTimers and OnsetTiming wrap the timers and the onset source to pair the time a stimulus was
 * due with the time it was shown.
 */
#include "rtkit.h"
#include "csv.h"
#include "log.h"
#include "storedlimits.h"
#include <QJsonValue>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace kelvara::rt {

double mean(const QList<double> &values)
{
    if (values.isEmpty())
        return 0;
    return std::accumulate(values.cbegin(), values.cend(), 0.0) / double(values.size());
}

double populationSd(const QList<double> &values)
{
    if (values.size() < 2)
        return 0;
    const double m = mean(values);
    double sum = 0;
    for (double v : values)
        sum += (v - m) * (v - m);
    // Divides by n, not n - 1: for 300 and 500 the mean is 400, the squares sum to 20000, and the
    // result is sqrt(10000) = 100.
    return std::sqrt(sum / double(values.size()));
}

void RtStats::clear()
{
    m_times.clear();
    m_all.clear();
}

void RtStats::add(const QString &condition, double ms)
{
    // The first time of a condition creates its list. Both containers must grow together, or
    // meanAll() and countAll() drift from the per-condition figures.
    m_times[condition].append(ms);
    m_all.append(ms);
}

const QList<double> &RtStats::times(const QString &condition) const
{
    // A shared empty list lets an unknown condition return a reference too. The lookup by
    // constFind adds no entry to the map, and a reference into the map must not be kept across
    // clear().
    static const QList<double> none;
    const auto it = m_times.constFind(condition);
    return it == m_times.cend() ? none : *it;
}

int RtStats::count(const QString &condition) const { return int(times(condition).size()); }

void RtStats::insertCorrectCounts(QJsonObject &details, const QStringList &conditions) const
{
    for (const QString &c : conditions)
        details.insert(QStringLiteral("n_correct_") + c, count(c));
}
double RtStats::mean(const QString &condition) const { return rt::mean(times(condition)); }
double RtStats::sd(const QString &condition) const { return populationSd(times(condition)); }
double RtStats::meanAll() const { return rt::mean(m_all); }
double RtStats::sdAll() const { return populationSd(m_all); }

double RtStats::difference(const QString &a, const QString &b) const
{
    if (count(a) == 0 || count(b) == 0)
        return 0;
    return mean(a) - mean(b);
}

QJsonObject TrialRow::toJson() const
{
    QJsonObject o{{QStringLiteral("trial"), trial},
                  {QStringLiteral("condition"), condition},
                  {QStringLiteral("stimulus"), stimulus},
                  {QStringLiteral("correct_response"), correctResponse},
                  {QStringLiteral("response"), response},
                  {QStringLiteral("correct"), correct},
                  {QStringLiteral("onset_ms"), double(onsetMs)}};
    // The key is written even without an answer, as null, while the optional texts below are left
    // out when empty.
    o.insert(QStringLiteral("rt_ms"), rtMs ? QJsonValue(*rtMs) : QJsonValue(QJsonValue::Null));
    if (!outcome.isEmpty())
        o.insert(QStringLiteral("outcome"), outcome);
    // Written only when set: rows stored before the mark existed read the
    // same as rows without one.
    if (anticipation)
        o.insert(QStringLiteral("anticipation"), true);
    if (!wallTime.isEmpty())
        o.insert(QStringLiteral("wall_time"), wallTime);
    if (!responseDevice.isEmpty())
        o.insert(QStringLiteral("response_device"), responseDevice);
    return o;
}

std::optional<TrialRow> TrialRow::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    // The trial number is the one field a row cannot do without; a missing key is undefined, so it
    // fails this test as well.
    if (!o.value(QStringLiteral("trial")).isDouble())
        return std::nullopt;
    // A number no play writes (a damaged store) leaves the row unread
    // rather than converted into some other number.
    const QJsonValue trial = o.value(QStringLiteral("trial"));
    const QJsonValue onset = o.value(QStringLiteral("onset_ms"));
    if (!limits::wholeIn(trial.toDouble(), 0, limits::kMaxTrialNumber)
        || !(onset.isUndefined() || (onset.isDouble() && limits::wholeIn(onset.toDouble(), 0, limits::kMaxTrialMs)))) {
        log::warn(QStringLiteral("A stored trial with a number out of range was skipped"));
        return std::nullopt;
    }
    TrialRow r;
    r.trial = int(trial.toDouble());
    r.condition = o.value(QStringLiteral("condition")).toString();
    r.stimulus = o.value(QStringLiteral("stimulus")).toString();
    r.correctResponse = o.value(QStringLiteral("correct_response")).toString();
    r.response = o.value(QStringLiteral("response")).toString();
    r.correct = o.value(QStringLiteral("correct")).toBool();
    r.onsetMs = qint64(onset.toDouble());
    r.outcome = o.value(QStringLiteral("outcome")).toString();
    r.anticipation = o.value(QStringLiteral("anticipation")).toBool();
    r.wallTime = o.value(QStringLiteral("wall_time")).toString();
    r.responseDevice = o.value(QStringLiteral("response_device")).toString();
    const QJsonValue rt = o.value(QStringLiteral("rt_ms"));
    // Unlike the trial number and the onset, a bad response time does not cost the row: null,
    // text, a negative or a too large value leaves rtMs unset, as in a trial without an answer.
    if (rt.isDouble() && rt.toDouble() >= 0 && rt.toDouble() <= limits::kMaxTrialMs)
        r.rtMs = rt.toDouble();
    return r;
}

// The limit itself does not count: 99 ms is an anticipation, 100 ms is not.
bool isAnticipation(const std::optional<double> &rtMs) { return rtMs && *rtMs < kAnticipationMs; }

// Sets marks but clears none, so a mark read from the store stays.
void markAnticipations(QList<TrialRow> &rows)
{
    for (TrialRow &r : rows)
        if (isAnticipation(r.rtMs))
            r.anticipation = true;
}

int anticipations(const QList<TrialRow> &rows)
{
    return int(std::count_if(rows.cbegin(), rows.cend(), [](const TrialRow &r) { return r.anticipation; }));
}

bool hasResponseTimes(const QList<TrialRow> &rows)
{
    return std::any_of(rows.cbegin(), rows.cend(), [](const TrialRow &r) { return r.rtMs.has_value(); });
}

QJsonArray trialsToJson(const QList<TrialRow> &rows)
{
    QJsonArray out;
    for (const TrialRow &r : rows)
        out.append(r.toJson());
    return out;
}

QList<TrialRow> trialsFromJson(const QJsonArray &rows)
{
    QList<TrialRow> out;
    // Refused rows are left out, so the result can be shorter than the input; a row is identified
    // by its trial number, not by its index.
    for (const QJsonValue &v : rows)
        if (auto r = TrialRow::fromJson(v))
            out.append(*r);
    return out;
}

namespace {
// Writes the cells in the order of trialsCsvColumns(). Nothing ties the two together but that
// order, so a column added or moved in one must be changed in the other.
void trialRows(csv::Table &table, const SessionTrials &s)
{
    for (const TrialRow &r : s.rows) {
        table.text(s.sessionId).text(s.gameType).text(s.timestamp).integer(r.trial);
        table.text(r.condition).text(r.stimulus).text(r.correctResponse).text(r.response);
        table.integer(r.correct ? 1 : 0).integer(r.onsetMs);
        // No answer gives an empty cell, which keeps the later columns in place and cannot be read
        // as a time of 0 ms.
        if (r.rtMs)
            table.number(*r.rtMs, 12);
        else
            table.empty();
        table.text(r.outcome).integer(r.anticipation ? 1 : 0);
        table.text(s.profileId).text(s.person).text(s.difficulty).text(s.mode).text(s.appVersion);
        table.text(r.wallTime).text(r.responseDevice).endRow();
    }
}
} // namespace

SessionTrials SessionTrials::of(const QJsonObject &s, QList<TrialRow> rows)
{
    // A field that is missing or is no text reads as an empty string, so older records need no
    // special case.
    const auto text = [&s](const char *field) { return s.value(QLatin1String(field)).toString(); };
    SessionTrials t{text("id"), text("game_type"), text("timestamp"), std::move(rows)};
    t.profileId = text("profile_id");
    t.person = text("person");
    t.difficulty = text("difficulty");
    t.mode = text("mode");
    t.appVersion = text("app_version");
    return t;
}

QStringList trialsCsvColumns()
{
    return {QStringLiteral("session_id"),
            QStringLiteral("game_type"),
            QStringLiteral("timestamp"),
            QStringLiteral("trial"),
            QStringLiteral("condition"),
            QStringLiteral("stimulus"),
            QStringLiteral("correct_response"),
            QStringLiteral("response"),
            QStringLiteral("correct"),
            QStringLiteral("onset_ms"),
            QStringLiteral("rt_ms"),
            QStringLiteral("outcome"),
            QStringLiteral("anticipation"),
            QStringLiteral("profile_id"),
            QStringLiteral("person"),
            QStringLiteral("difficulty"),
            QStringLiteral("mode"),
            QStringLiteral("app_version"),
            QStringLiteral("wall_time"),
            QStringLiteral("response_device")};
}

QString trialsCsvHeader()
{
    csv::Table table;
    for (const QString &column : trialsCsvColumns())
        table.text(column);
    table.endRow();
    return table.toString();
}

QString trialsCsvRows(const SessionTrials &s)
{
    // No header here, so the rows of several sessions can be joined under one; a session without
    // trials gives no lines.
    csv::Table table;
    trialRows(table, s);
    return table.toString();
}

QString trialsCsv(const QList<SessionTrials> &sessions)
{
    QString out = trialsCsvHeader();
    for (const SessionTrials &s : sessions)
        out += trialsCsvRows(s);
    return out;
}

std::optional<double> medianFrameInterval(const QList<quint32> &before, const QList<quint32> &after)
{
    // Indexes from kBackToBackMs up are cut off, which leaves out the pauses between changes.
    QList<quint64> counts(std::min<qsizetype>(after.size(), kBackToBackMs), 0);
    quint64 total = 0;
    for (qsizetype i = 0; i < counts.size(); ++i) {
        // The readings are running totals, so the difference is what was counted between them. An
        // index absent from the earlier reading counts as 0, and a total that went down gives 0
        // instead of wrapping round as unsigned.
        const quint32 was = i < before.size() ? before[i] : 0;
        counts[i] = after[i] >= was ? after[i] - was : 0;
        total += counts[i];
    }
    if (total == 0)
        return std::nullopt;
    // The lower and upper middle intervals, averaged for an even count.
    const auto at = [&](quint64 rank) {
        // Walks the histogram to the interval holding the zero-based rank, as if all intervals lay
        // sorted in a row.
        quint64 seen = 0;
        for (qsizetype i = 0; i < counts.size(); ++i) {
            seen += counts[i];
            if (seen > rank)
                return double(i);
        }
        return double(counts.size() - 1);
    };
    // With two intervals of 16 ms and two of 17 ms the total is 4, the ranks are 1 and 2, and the
    // result is 16.5. For an odd total both ranks are the same.
    return (at((total - 1) / 2) + at(total / 2)) / 2.0;
}

std::optional<double> percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    // The rank counts from 1: of 10 values, p = 50 gives the 5th smallest, and p = 95 gives
    // ceil(9.5), the 10th.
    const auto rank = qsizetype(std::ceil(p / 100.0 * double(values.size())));
    // The clamp keeps a p outside the stated range on the first or last value.
    return values[std::clamp<qsizetype>(rank, 1, values.size()) - 1];
}

qint64 EventTimeMapper::map(quint64 stamp, qint64 receivedMs)
{
    // An event is never received before it happened, and a delivery of more
    // than a second is no real delivery: such a base is not the clock's.
    const auto sensible = [receivedMs](qint64 mapped) { return mapped <= receivedMs && receivedMs - mapped <= 1000; };
    // The known offset is tried afresh for each event; when it gives no sensible time, this event
    // falls back on the learnt one.
    if (m_known) {
        const qint64 mapped = qint64(stamp) + *m_known;
        if (sensible(mapped))
            return mapped;
    }
    // Delivery delay makes this offset larger, so the least one seen is nearest the true one.
    // Stamp 1000 received at 5003 gives 4003; stamp 1200 received at 5220 gives 4020, so 4003
    // stays and the event maps to 5203, 17 ms before its receipt.
    const qint64 offset = receivedMs - qint64(stamp);
    if (!m_learnt || offset < *m_learnt)
        m_learnt = offset;
    qint64 mapped = qint64(stamp) + *m_learnt;
    if (!sensible(mapped)) {
        // The base moved (a new input device, a restarted server): learn
        // it again from this event.
        m_learnt = offset;
        mapped = receivedMs;
    }
    return mapped;
}

TrialEngine::TrialEngine(TimerHost &timers, MonotonicClock &clock, OnsetSource *onsets, Config config, Hooks hooks)
    : m_timers(timers), m_clock(clock), m_onsets(onsets), m_config(std::move(config)), m_hooks(std::move(hooks))
{
}

// The pending timer and stamp callbacks hold this object's address, so they must be dropped before
// it goes.
TrialEngine::~TrialEngine() { cancel(); }

// Stops the pending callbacks but leaves counts, statistics and log readable. An id of 0 stands
// for nothing pending, and a finished run stays Done.
void TrialEngine::cancel()
{
    if (m_timer)
        m_timers.cancel(m_timer);
    m_timer = 0;
    if (m_onsets && m_stamp)
        m_onsets->cancelStamp(m_stamp);
    m_stamp = 0;
    if (m_state != State::Done)
        m_state = State::Idle;
}

void TrialEngine::start()
{
    // Drops what an earlier run still has pending, so that its callbacks cannot step into the new
    // one.
    cancel();
    m_trial = 0;
    m_hits = m_errors = m_misses = m_withheld = 0;
    m_endRequested = false;
    m_stats.clear();
    m_log.clear();
    m_startMs = m_clock.nowMs();
    m_state = State::Idle;
    beginTrial();
}

void TrialEngine::changed()
{
    if (m_hooks.changed)
        m_hooks.changed();
}

void TrialEngine::beginTrial()
{
    ++m_trial;
    m_mark = Mark::None;
    // The draw comes before changed(), so the screen finds the new trial's data when it is told.
    // Without a draw hook the trial has empty texts.
    m_drawn = m_hooks.draw ? m_hooks.draw(m_trial) : DrawnTrial{};
    m_state = State::Foreperiod;
    // A negative foreperiod counts as 0, and even 0 goes through the timer host.
    const int wait = m_config.foreperiodMs ? std::max(0, m_config.foreperiodMs()) : 0;
    changed();
    m_timer = m_timers.singleShot(wait, [this] {
        // The fired timer's id is cleared first, so that the next step can store its own and
        // cancel() does not use a spent one.
        m_timer = 0;
        present();
    });
}

void TrialEngine::present()
{
    // The stimulus becomes visible here, but answers are refused until onset() opens the trial.
    // The screen is told before the stamp is requested, so that the change is under way when the
    // next frame is timed.
    m_state = State::Presenting;
    changed();
    if (!m_onsets) {
        onset(m_clock.nowMs());
        return;
    }
    m_stamp = m_onsets->stampNextFrame([this](qint64 at) {
        m_stamp = 0;
        // A stamp that comes when the trial is no longer being presented is ignored.
        if (m_state == State::Presenting)
            onset(at);
    });
}

void TrialEngine::onset(qint64 at)
{
    m_onsetMs = at;
    m_state = State::Open;
    // Asked once per trial and kept, so that the timer and the check in respond() use the same
    // limit.
    m_windowMs = m_config.responseWindowMsFor ? m_config.responseWindowMsFor() : m_config.responseWindowMs;
    if (m_windowMs > 0) {
        // The window runs from the onset, wherever the stamp came from.
        const qint64 left = std::max<qint64>(0, at + m_windowMs - m_clock.nowMs());
        // A stamp can arrive late: with an onset at 10000, a window of 1500 and the clock at
        // 10012, 1488 ms are left.
        m_timer = m_timers.singleShot(int(left), [this] {
            m_timer = 0;
            expire();
        });
    }
    changed();
}

bool TrialEngine::respond(const QString &response, qint64 atMs)
{
    if (m_state != State::Open || m_mark != Mark::None)
        return false;
    if (atMs < m_onsetMs)
        return false;
    // Judged by the event's own time, not by whether the timer has fired yet. An answer exactly at
    // the limit counts; a later one leaves the trial open for expire() to close.
    if (m_windowMs > 0 && atMs - m_onsetMs > m_windowMs)
        return false;
    // The window's timer must not run on into the feedback, whose own timer takes over m_timer in
    // close().
    if (m_timer)
        m_timers.cancel(m_timer);
    m_timer = 0;
    const double rt = double(atMs - m_onsetMs);
    const bool right = response == m_drawn.correctResponse;
    if (right) {
        ++m_hits;
        // Only right answers enter the statistics; the time of a wrong one is kept in the log
        // alone.
        m_stats.add(m_drawn.condition, rt);
    } else {
        ++m_errors;
    }
    close(right ? Mark::Right : Mark::Wrong, response, rt);
    return true;
}

void TrialEngine::expire()
{
    if (m_state != State::Open)
        return;
    // A trial rightly withheld is marked Right but counted apart from the hits, and without a time
    // it leaves the statistics untouched.
    if (m_drawn.correctResponse.isEmpty()) {
        ++m_withheld;
        close(Mark::Right, QString(), std::nullopt);
        return;
    }
    ++m_misses;
    close(Mark::Miss, QString(), std::nullopt);
}

// The common end of answered and expired trials. Mark, log and state are set before the hooks run,
// so a hook sees the finished trial; a hook may also call endAfterFeedback(), since that request
// is read after the feedback.
void TrialEngine::close(Mark mark, const QString &response, std::optional<double> rt)
{
    m_mark = mark;
    TrialRow row{m_trial,  m_drawn.condition,   m_drawn.stimulus,      m_drawn.correctResponse,
                 response, mark == Mark::Right, m_onsetMs - m_startMs, rt};
    row.anticipation = isAnticipation(rt);
    m_log.append(row);
    m_state = State::Feedback;
    if (m_hooks.closed)
        m_hooks.closed(row, int(mark));
    changed();
    const int feedback = m_config.feedbackMsFor ? m_config.feedbackMsFor(int(mark)) : m_config.feedbackMs;
    m_timer = m_timers.singleShot(std::max(0, feedback), [this] {
        m_timer = 0;
        afterFeedback();
    });
}

void TrialEngine::afterFeedback()
{
    // The current trial is the last once its number reaches the count: with 20 trials, after the
    // 20th. A count of 0 leaves the end to endAfterFeedback().
    if (m_endRequested || (m_config.trials > 0 && m_trial >= m_config.trials)) {
        m_state = State::Done;
        changed();
        if (m_hooks.finished)
            m_hooks.finished();
        return;
    }
    if (m_config.pauseMs > 0) {
        m_state = State::Pause;
        changed();
        m_timer = m_timers.singleShot(m_config.pauseMs, [this] {
            m_timer = 0;
            beginTrial();
        });
        return;
    }
    beginTrial();
}

void TrialRun::start(TrialEngine::Config config, TrialEngine::Hooks hooks)
{
    cancel();
    m_endMs = -1;
    // The game's own hook is wrapped so that the end time is fixed before it runs;
    // elapsedSeconds() called from it gives the final length.
    auto finished = std::move(hooks.finished);
    hooks.finished = [this, finished = std::move(finished)] {
        m_endMs = m_clock.nowMs();
        if (finished)
            finished();
    };
    m_engine = std::make_unique<TrialEngine>(m_timers, m_clock, m_onsets, std::move(config), std::move(hooks));
    m_engine->start();
}

void TrialRun::cancel()
{
    if (m_engine)
        m_engine->cancel();
}

double TrialRun::elapsedSeconds() const
{
    if (!m_engine)
        return 0;
    // An end of -1 means not finished, so the clock's present time is used.
    return double((m_endMs >= 0 ? m_endMs : m_clock.nowMs()) - m_engine->startMs()) / 1000.0;
}

int DueTimers::singleShot(int ms, Callback cb)
{
    // The due time is taken when the timer is set, so a callback delivered late still reports the
    // time it was meant for.
    const qint64 due = m_clock.nowMs() + std::max(0, ms);
    return m_inner->singleShot(ms, [this, due, cb = std::move(cb)] {
        // The earlier value is put back after the callback, so one that runs inside another does
        // not erase the outer due time.
        const auto outer = std::exchange(m_running, due);
        cb();
        m_running = outer;
    });
}

int DueTimers::repeat(int ms, Callback cb)
{
    // The n-th tick is due n intervals after the start.
    const qint64 start = m_clock.nowMs();
    // The count is shared because the callback may be copied. With a start of 1000 and an interval
    // of 250 the ticks are due at 1250, 1500 and 1750, however late each one runs.
    auto ticks = std::make_shared<qint64>(0);
    return m_inner->repeat(ms, [this, start, ms, ticks, cb = std::move(cb)] {
        const auto outer = std::exchange(m_running, start + ++*ticks * std::max(0, ms));
        cb();
        m_running = outer;
    });
}

int OnsetTiming::stampNextFrame(std::function<void(qint64)> stamped)
{
    // Read at the request, while the timer callback that made the change is still running; by the
    // time the stamp comes, its due time is gone.
    const std::optional<qint64> due = m_timers ? m_timers->runningDueMs() : std::nullopt;
    const qint64 scheduled = due ? *due : m_clock.nowMs();
    return m_inner.stampNextFrame([this, scheduled, stamped = std::move(stamped)](qint64 at) {
        m_onsets.append({scheduled, at});
        if (stamped)
            stamped(at);
    });
}

qint64 trialsOrigin(const QList<TrialRow> &rows, const QList<qint64> &stampedMs, const QList<qint64> &answerMs,
                    qint64 guessMs)
{
    const QSet<qint64> stamps(stampedMs.cbegin(), stampedMs.cend());
    const QSet<qint64> answers(answerMs.cbegin(), answerMs.cend());
    // Reads rtMs unchecked, so callers test it first.
    const auto answered = [](const TrialRow &r) { return r.onsetMs + qint64(std::llround(*r.rtMs)); };
    QList<qint64> candidates{guessMs};
    // The first three rows supply candidates, which keeps their number small yet allows for an
    // early row without a matching stamp. A row with onset 800 and rt 450, a stamp at 10810 and an
    // answer at 11260 both give a start of 10010.
    for (qsizetype i = 0; i < std::min<qsizetype>(rows.size(), 3); ++i) {
        for (qint64 s : stampedMs)
            candidates.append(s - rows[i].onsetMs);
        if (rows[i].rtMs)
            for (qint64 a : answerMs)
                candidates.append(a - answered(rows[i]));
    }
    qint64 best = guessMs;
    int bestScore = 0;
    QSet<qint64> tried;
    for (qint64 c : std::as_const(candidates)) {
        // Many pairs lead to the same start, which needs scoring once.
        if (tried.contains(c))
            continue;
        tried.insert(c);
        int score = 0;
        for (const TrialRow &r : rows) {
            score += stamps.contains(c + r.onsetMs) ? 1 : 0;
            score += r.rtMs && answers.contains(c + answered(r)) ? 1 : 0;
        }
        // Strictly greater, so among equal scores the earliest candidate stays.
        if (score > bestScore) {
            best = c;
            bestScore = score;
        }
    }
    return best;
}

double speedAccuracyScore(int hits, int errors, double meanMs, double hitPoints, double errorPoints, double rtWeight)
{
    // With 18 hits at 100 points, 2 errors at 50 and a mean of 520 ms weighted 0.5, the score is
    // 1800 - 100 - 260 = 1440.
    return std::max(0.0, std::floor(hitPoints * hits - errorPoints * errors - rtWeight * meanMs + 0.5));
}

} // namespace kelvara::rt
