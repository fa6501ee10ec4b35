/*
 * Runs one span game as a chain of timed steps. start() resets the run and calls present(), which
 * draws a sequence and schedules its lights and the opening of the recall; type() or tap() then
 * takes the answer, and judge() logs it, sets the next length and schedules present() again or
 * end(). Stage, feedback and the checking flag decide whether input is taken. cancel() withdraws
 * whatever is still scheduled, so that no step of an old run acts on a new one.
 */
#include "spantask.h"
#include <algorithm>

namespace kelvara::span {

namespace {
constexpr int kDigitCheckDelayMs = 250;
constexpr int kPauseAfterRightMs = 600;
constexpr int kPauseAfterWrongMs = 700;
constexpr int kDigitPauseMs = 600;
// Tested on wrong answers only: a failure in round 12 ends a digit run even when it is the first.
// Starting at length 1, eleven right answers lead to that round with length 12.
constexpr int kDigitLastRound = 12;
constexpr int kElapsedTickMs = 100;

QString joined(const QList<int> &items, const QString &sep)
{
    QStringList out;
    for (int v : items)
        out << QString::number(v);
    return out.join(sep);
}
} // namespace

int maxLength(const Settings &s)
{
    switch (s.kind) {
    case Kind::Digits:
        return 12;
    case Kind::Corsi:
        return 9;
    case Kind::Spatial:
        return s.grid * s.grid;
    }
    return 0;
}

// Digits may repeat, so 12 places can draw from 10 values; blocks and cells do not repeat within a
// sequence, so their item count is also the length limit.
int itemCount(const Settings &s) { return s.kind == Kind::Digits ? 10 : maxLength(s); }

Timing timingOf(Kind kind)
{
    switch (kind) {
    case Kind::Digits:
        return {0, 1100, 700, 300};
    case Kind::Corsi:
        return {800, 800, 500, 0};
    case Kind::Spatial:
        return {750, 750, 450, 0};
    }
    return {};
}

int recallOpensAtMs(Kind kind, int length)
{
    const Timing t = timingOf(kind);
    // Digits of length 4 give 0 + 1100 * 4 + 300 = 4700 ms; the last one is lit from 3300 to 4000,
    // so it is dark before the recall opens.
    return t.firstMs + t.stepMs * length + t.openMs;
}

Engine::Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets)
    : m_timers(timers), m_clock(clock), m_random(random), m_onsets(onsets)
{
}

void Engine::changed()
{
    if (m_changed)
        m_changed();
}

int Engine::after(int ms, TimerHost::Callback cb)
{
    const int id = m_timers.singleShot(ms, std::move(cb));
    m_pending << id;
    return id;
}

// Stage, counters and log stay as they are, so record() can still be read after end() has called
// this. Zero in m_tick or m_stamp means nothing is scheduled there.
void Engine::cancel()
{
    for (int id : std::as_const(m_pending))
        m_timers.cancel(id);
    m_pending.clear();
    if (m_tick)
        m_timers.cancel(m_tick);
    m_tick = 0;
    if (m_stamp && m_onsets)
        m_onsets->cancelStamp(m_stamp);
    m_stamp = 0;
}

void Engine::start(const Settings &settings, std::function<void()> changedHook, std::function<void()> finished)
{
    cancel();
    m_settings = settings;
    if (m_settings.kind == Kind::Spatial)
        m_settings.backward = true;
    m_changed = std::move(changedHook);
    m_finished = std::move(finished);
    // A start of 15 becomes 12 for digits. std::clamp needs ordered bounds, so a spatial grid has
    // to be at least 1.
    m_length = std::clamp(settings.startLength, 1, maxLength(m_settings));
    m_best = m_errors = m_consecutive = m_correct = 0;
    m_round = 1;
    m_elapsed = 0;
    m_ending = false;
    m_log.clear();
    m_startMs = m_clock.nowMs();
    m_tick = m_timers.repeat(kElapsedTickMs, [this] {
        m_elapsed = double(m_clock.nowMs() - m_startMs) / 1000.0;
        changed();
    });
    present();
}

QList<int> Engine::expected() const
{
    QList<int> e = m_sequence;
    if (m_settings.backward)
        std::reverse(e.begin(), e.end());
    return e;
}

void Engine::present()
{
    // The ids dropped here have already fired: a round is presented either after start() has
    // cancelled or after the pause that follows a judged answer.
    m_pending.clear();
    m_sequence.clear();
    if (m_settings.kind == Kind::Digits) {
        for (int i = 0; i < m_length; ++i)
            m_sequence << m_random.index(10);
    } else {
        // Shuffling all items and keeping the first m_length rules out repeats; start() and
        // judge() hold m_length within maxLength().
        QList<int> all;
        for (int i = 0; i < itemCount(m_settings); ++i)
            all << i;
        m_random.shuffle(all);
        m_sequence = all.mid(0, m_length);
    }
    m_typed.clear();
    m_taps.clear();
    m_feedback = Feedback::None;
    m_checking = false;
    m_stage = Stage::Showing;
    m_lit = -1;
    const Timing t = timingOf(m_settings.kind);
    for (int i = 0; i < m_length; ++i) {
        const int at = t.firstMs + t.stepMs * i;
        const int item = m_sequence[i];
        auto show = [this, item] {
            m_lit = item;
            changed();
        };
        // Digits begin at 0, so their first item is lit inside this call; the fields above must be
        // reset before the hook runs.
        if (at == 0)
            show();
        else
            after(at, show);
        // The dark gap, 1100 - 700 = 400 ms for digits, lets the same digit twice in a row be seen
        // as two items.
        after(at + t.litMs, [this] {
            m_lit = -1;
            changed();
        });
    }
    after(recallOpensAtMs(m_settings.kind, m_length), [this] {
        m_stage = Stage::Recall;
        // The recall is timed from the frame that opens it.
        m_openMs = m_clock.nowMs();
        if (m_onsets)
            m_stamp = m_onsets->stampNextFrame([this](qint64 at) {
                m_stamp = 0;
                m_openMs = at;
            });
        changed();
    });
    changed();
}

QString Engine::type(const QString &text, qint64 atMs)
{
    if (m_settings.kind != Kind::Digits || m_stage != Stage::Recall || m_feedback != Feedback::None || m_checking)
        return m_typed;
    QString digits;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9' && digits.size() < m_length)
            digits += c;
    m_typed = digits;
    if (m_typed.size() == m_length) {
        m_checking = true;
        // atMs is the time of typing, so the 250 ms delay does not count as reaction time.
        // m_checking blocks edits until the check.
        after(kDigitCheckDelayMs, [this, atMs] { judge(m_typed == joined(expected(), QString()), atMs); });
    }
    changed();
    return m_typed;
}

bool Engine::tap(int item, qint64 atMs)
{
    if (m_settings.kind == Kind::Digits || m_stage != Stage::Recall || m_feedback != Feedback::None || item < 0
        || item >= itemCount(m_settings))
        return false;
    // Stored before the comparison so that a wrong tap shows in the log. For 5 2 7 forward, the
    // taps 5 7 end the recall at the second one.
    m_taps << item;
    const QList<int> want = expected();
    const qsizetype k = m_taps.size() - 1;
    if (want.value(k, -1) != item)
        judge(false, atMs);
    else if (m_taps.size() == m_length)
        judge(true, atMs);
    else
        changed();
    return true;
}

void Engine::judge(bool correct, qint64 atMs)
{
    // Filled before the length changes below, since the condition must name the length just
    // answered.
    rt::TrialRow row;
    row.trial = int(m_log.size()) + 1;
    row.condition =
        (m_settings.backward ? QStringLiteral("backward:") : QStringLiteral("forward:")) + QString::number(m_length);
    row.stimulus = joined(m_sequence, QStringLiteral(" "));
    row.correctResponse = joined(expected(), QStringLiteral(" "));
    row.response = m_settings.kind == Kind::Digits
                       ? QStringList(m_typed.split(QString(), Qt::SkipEmptyParts)).join(u' ')
                       : joined(m_taps, QStringLiteral(" "));
    row.correct = correct;
    row.onsetMs = m_openMs - m_startMs;
    // The frame stamp can move the opening past an early answer, so the time is held at 0 or more.
    row.rtMs = double(std::max<qint64>(0, atMs - m_openMs));
    m_log << row;

    const int round = m_round;
    if (m_settings.kind == Kind::Digits)
        ++m_round;
    m_feedback = correct ? Feedback::Right : Feedback::Wrong;
    if (correct) {
        m_best = std::max(m_best, m_length);
        ++m_correct;
        m_consecutive = 0;
        if (m_length >= maxLength(m_settings))
            m_ending = true;
        else
            ++m_length;
    } else {
        ++m_errors;
        ++m_consecutive;
        // Wrong, right, wrong ends a Corsi run, which counts total errors, but not a spatial one,
        // where the right answer cleared m_consecutive.
        switch (m_settings.kind) {
        case Kind::Digits:
            m_ending = m_errors >= 2 || round >= kDigitLastRound;
            break;
        case Kind::Corsi:
            m_ending = m_errors >= 2;
            break;
        case Kind::Spatial:
            m_ending = m_consecutive >= 2;
            break;
        }
    }
    if (m_ending) {
        // The run's time stops with its last answer; the feedback still shows.
        m_elapsed = double(m_clock.nowMs() - m_startMs) / 1000.0;
        if (m_tick)
            m_timers.cancel(m_tick);
        m_tick = 0;
    }
    const int pause = m_settings.kind == Kind::Digits ? kDigitPauseMs
                      : correct                       ? kPauseAfterRightMs
                                                      : kPauseAfterWrongMs;
    after(pause, [this] {
        if (m_ending)
            end();
        else
            present();
    });
    changed();
}

void Engine::end()
{
    cancel();
    m_stage = Stage::Done;
    changed();
    if (m_finished)
        m_finished();
}

// For digits started at 4, right at 4 and 5 and wrong twice at 6, the score is 50, maxSpan 5 and
// the mode start6, from the length reached. A Corsi best of 5 with 2 errors scores 1000 - 100 =
// 900.
GameRecord Engine::record() const
{
    GameRecord r;
    r.timeSeconds = m_elapsed;
    r.errors = m_errors;
    const QString direction = m_settings.backward ? QStringLiteral("backward") : QStringLiteral("forward");
    switch (m_settings.kind) {
    case Kind::Digits:
        r.score = 10.0 * m_best;
        r.difficulty = direction;
        r.mode = QStringLiteral("start%1").arg(m_length);
        r.details = QJsonObject{{QStringLiteral("maxSpan"), m_best},
                                {QStringLiteral("correctRounds"), m_correct},
                                {QStringLiteral("finalLength"), m_length}};
        break;
    case Kind::Corsi:
        r.score = std::max(0, 200 * m_best - 50 * m_errors);
        r.difficulty = direction;
        r.mode = QStringLiteral("start-%1").arg(m_settings.startLength);
        r.details = QJsonObject{{QStringLiteral("span"), m_best}};
        break;
    case Kind::Spatial:
        r.score = std::max(0, 250 * m_best - 50 * m_errors);
        r.difficulty = QStringLiteral("medium");
        r.mode = QStringLiteral("%1x%1-backward").arg(m_settings.grid);
        r.details = QJsonObject{{QStringLiteral("span"), m_best}, {QStringLiteral("grid"), m_settings.grid}};
        break;
    }
    return r;
}

} // namespace kelvara::span
