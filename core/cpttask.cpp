#include "cpttask.h"
#include "core/progressseams.h"
#include <cmath>

namespace kelvara::cpt {

namespace {
const QString kTap = QStringLiteral("tap");
constexpr int kTickMs = 200;
} // namespace

const QString &letters()
{
    static const QString all = QStringLiteral("ABCDEFGHJKLMNOPQRSTUVWYZ");
    return all;
}

double vigilanceDecrement(const QList<double> &hitTimes)
{
    const qsizetype per = hitTimes.size() / 4;
    if (hitTimes.size() < 8)
        return 0;
    double means[4];
    for (int b = 0; b < 4; ++b)
        means[b] = rt::mean(hitTimes.mid(b * per, per));
    const double m = (means[0] + means[1] + means[2] + means[3]) / 4;
    double num = 0;
    for (int b = 0; b < 4; ++b)
        num += (b + 1 - 2.5) * (means[b] - m);
    return num / 5;
}

Measures measure(const QList<rt::TrialRow> &trials)
{
    Measures out;
    QList<double> hits;
    for (const rt::TrialRow &r : trials) {
        const bool target = !r.correctResponse.isEmpty();
        const bool pressed = !r.response.isEmpty();
        if (target) {
            ++out.targets;
            if (pressed && r.rtMs)
                hits << *r.rtMs;
            else
                ++out.omissions;
        } else {
            ++out.nontargets;
            out.commissions += pressed ? 1 : 0;
        }
    }
    out.hits = int(hits.size());
    out.meanMs = rt::mean(hits);
    out.sdMs = rt::populationSd(hits);
    out.cv = out.meanMs > 0 ? out.sdMs / out.meanMs : 0;
    out.decrement = vigilanceDecrement(hits);
    return out;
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

int Engine::at(qint64 dueMs, TimerHost::Callback cb)
{
    return m_timers.singleShot(int(std::max<qint64>(0, m_startMs + dueMs - m_clock.nowMs())), std::move(cb));
}

void Engine::cancel()
{
    for (int *t : {&m_timer, &m_hideTimer, &m_markTimer, &m_tick})
        if (*t) {
            m_timers.cancel(*t);
            *t = 0;
        }
    if (m_stamp && m_onsets)
        m_onsets->cancelStamp(m_stamp);
    m_stamp = 0;
    m_running = false;
    m_open = m_visible = false;
}

void Engine::start(int minutes, std::function<void()> changedHook, std::function<void()> finished)
{
    cancel();
    m_minutes = minutes;
    m_changed = std::move(changedHook);
    m_finished = std::move(finished);
    m_log.clear();
    m_onsetTimes.clear();
    m_live = {};
    m_mark.clear();
    m_letter.clear();
    m_running = true;
    m_startMs = m_clock.nowMs();
    m_dueMs = 0;
    m_elapsed = 0;
    m_tick = m_timers.repeat(kTickMs, [this] { changed(); });
    schedule();
    changed();
}

int Engine::remainingSeconds() const
{
    if (!m_running)
        return 0;
    return std::max(0, m_minutes * 60 - int((m_clock.nowMs() - m_startMs) / 1000));
}

void Engine::schedule()
{
    if (m_clock.nowMs() - m_startMs >= qint64(m_minutes) * 60000) {
        end();
        return;
    }
    // The blank before the letter, added to the schedule.
    m_dueMs += 1000 + qint64(1000 * m_random.next());
    m_timer = at(m_dueMs, [this] { onset(); });
}

void Engine::onset()
{
    m_timer = 0;
    const bool target = m_random.next() < kTargetShare;
    m_letter = target ? QString(letters().at(m_random.index(int(letters().size())))) : QStringLiteral("X");
    m_open = m_visible = true;
    m_answered = false;
    m_rt.reset();
    // Answers are timed from the frame that shows the letter.
    m_onsetMs = m_clock.nowMs();
    m_onsetTimes.append({m_dueMs, m_onsetMs - m_startMs});
    if (m_onsets) {
        m_stamp = m_onsets->stampNextFrame([this](qint64 stamped) {
            m_stamp = 0;
            m_onsetMs = stamped;
            if (!m_onsetTimes.isEmpty())
                m_onsetTimes.last().second = stamped - m_startMs;
        });
    }
    m_hideTimer = at(m_dueMs + kShownMs, [this] {
        m_hideTimer = 0;
        m_visible = false;
        changed();
    });
    m_timer = at(m_dueMs + kWindowMs, [this] { close(); });
    changed();
}

bool Engine::press(qint64 atMs)
{
    if (!m_running || !m_open || m_answered)
        return false;
    m_answered = true;
    m_rt = double(std::max<qint64>(0, atMs - m_onsetMs));
    const bool x = isX();
    if (x)
        ++m_live.commissions;
    else
        ++m_live.hits;
    setMark(x ? QStringLiteral("wrong") : QStringLiteral("right"));
    changed();
    return true;
}

void Engine::setMark(const QString &mark)
{
    m_mark = mark;
    if (m_markTimer)
        m_timers.cancel(m_markTimer);
    m_markTimer = m_timers.singleShot(kMarkMs, [this] {
        m_markTimer = 0;
        m_mark.clear();
        changed();
    });
}

void Engine::close()
{
    m_timer = 0;
    const bool x = isX();
    rt::TrialRow row;
    row.trial = int(m_log.size()) + 1;
    row.condition = x ? QStringLiteral("x") : QStringLiteral("letter");
    row.stimulus = m_letter;
    row.correctResponse = x ? QString() : kTap;
    row.response = m_answered ? kTap : QString();
    row.correct = row.response == row.correctResponse;
    row.onsetMs = m_onsetMs - m_startMs;
    row.rtMs = m_rt;
    row.anticipation = rt::isAnticipation(m_rt);
    m_log.append(row);
    if (!x && !m_answered) {
        ++m_live.omissions;
        setMark(QStringLiteral("wrong"));
    }
    m_open = false;
    changed();
    // The next blank follows this trial's window on the schedule.
    m_dueMs += kWindowMs;
    schedule();
}

void Engine::stop()
{
    if (m_running)
        end();
}

void Engine::end()
{
    // An open trial that has not closed is left out.
    m_elapsed = double(m_clock.nowMs() - m_startMs) / 1000.0;
    cancel();
    m_mark.clear();
    changed();
    if (m_finished)
        m_finished();
}

GameRecord Engine::record() const
{
    const Measures m = measure(m_log);
    GameRecord r;
    r.score = std::max(0.0, roundHalfUp(5.0 * m.hits - 20.0 * m.commissions - 10.0 * m.omissions));
    r.timeSeconds = m_elapsed;
    r.difficulty = QStringLiteral("medium");
    r.mode = QStringLiteral("%1min").arg(m_minutes);
    r.errors = m.omissions + m.commissions;
    const int all = m.targets + m.nontargets;
    r.details = QJsonObject{{QStringLiteral("hits"), m.hits},
                            {QStringLiteral("omission_errors"), m.omissions},
                            {QStringLiteral("commission_errors"), m.commissions},
                            {QStringLiteral("n_targets"), m.targets},
                            {QStringLiteral("n_nontargets"), m.nontargets},
                            {QStringLiteral("mean_rt"), roundHalfUp(m.meanMs)},
                            {QStringLiteral("rt_std"), roundHalfUp(m.sdMs)},
                            {QStringLiteral("rt_variability"), roundHalfUp(m.cv * 1000) / 1000},
                            {QStringLiteral("vigilance_decrement"), roundHalfUp(m.decrement)},
                            // The level ladder's measure: the share of right decisions (hits and
                            // X letters left alone) over every letter.
                            {QStringLiteral("accuracy"),
                             all > 0 ? roundHalfUp(double(m.hits + m.nontargets - m.commissions) / all * 100) : 0.0}};
    return r;
}

} // namespace kelvara::cpt
