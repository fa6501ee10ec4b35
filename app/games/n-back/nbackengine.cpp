#include "nbackengine.h"
#include "core/progressseams.h"
#include <cmath>

namespace kelvara::nback {

namespace {
const QString kMatch = QStringLiteral("match");
constexpr double kRedrawShare = 0.5;
double round3(double x) { return roundHalfUp(x * 1000) / 1000; }
} // namespace

const QStringList &letters()
{
    static const QStringList all{QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("F"), QStringLiteral("H"),
                                 QStringLiteral("K"), QStringLiteral("L"), QStringLiteral("M"), QStringLiteral("Q"),
                                 QStringLiteral("R"), QStringLiteral("T")};
    return all;
}

int drawItem(const QList<int> &items, int n, int depth, int k, RandomSource &random)
{
    if (n < depth || n - depth >= items.size())
        return random.index(k);
    const int back = items[n - depth];
    if (random.next() < kCopyShare)
        return back;
    int v = random.index(k);
    while (v == back && random.next() < kRedrawShare)
        v = random.index(k);
    return v;
}

Engine::Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets,
               std::function<void(const QString &)> speak)
    : m_timers(timers), m_clock(clock), m_random(random), m_onsets(onsets), m_speak(std::move(speak))
{
}

QString Engine::letter() const
{
    if (!m_settings.dual || m_index < 0 || m_index >= m_letters.size())
        return {};
    return letters().value(m_letters[m_index]);
}

bool Engine::isTarget(Stream stream) const
{
    const QList<int> &items = stream == Stream::Position ? m_positions : m_letters;
    const int n = m_index;
    if (n < m_settings.depth || n >= items.size())
        return false;
    return items[n] == items[n - m_settings.depth];
}

void Engine::cancel()
{
    for (int *t : {&m_timer, &m_darkTimer})
        if (*t) {
            m_timers.cancel(*t);
            *t = 0;
        }
    if (m_stamp && m_onsets)
        m_onsets->cancelStamp(m_stamp);
    m_stamp = 0;
    m_running = false;
}

int Engine::after(qint64 atMs, TimerHost::Callback cb)
{
    // Each time is counted from the run's start, so the trials do not drift.
    return m_timers.singleShot(int(std::max<qint64>(0, atMs - m_clock.nowMs())), std::move(cb));
}

void Engine::changed()
{
    if (m_changed)
        m_changed();
}

void Engine::start(const Settings &settings, std::function<void()> changedHook, std::function<void()> finished)
{
    cancel();
    m_settings = settings;
    m_changed = std::move(changedHook);
    m_finished = std::move(finished);
    m_positions.clear();
    m_letters.clear();
    m_log.clear();
    m_counts[0] = m_counts[1] = {};
    m_answered[0] = m_answered[1] = false;
    m_index = -1;
    m_lit = false;
    m_elapsed = 0;
    m_running = true;
    m_startMs = m_clock.nowMs();
    m_timer = after(trialStartMs(0), [this] { beginTrial(0); });
    changed();
}

void Engine::beginTrial(int n)
{
    m_timer = 0;
    m_elapsed = double(m_clock.nowMs() - m_startMs) / 1000.0;
    if (n >= m_settings.trials) {
        end();
        return;
    }
    m_index = n;
    m_positions.append(drawItem(m_positions, n, m_settings.depth, kCells, m_random));
    if (m_settings.dual)
        m_letters.append(drawItem(m_letters, n, m_settings.depth, int(letters().size()), m_random));
    m_answered[0] = m_answered[1] = false;
    m_rt[0] = m_rt[1] = std::nullopt;
    m_lit = true;
    // Answers are timed from the frame that shows the cell.
    m_onsetMs = m_clock.nowMs();
    if (m_onsets)
        m_stamp = m_onsets->stampNextFrame([this](qint64 at) {
            m_stamp = 0;
            m_onsetMs = at;
        });
    if (m_settings.dual && m_speak)
        m_speak(letter());
    const qint64 begun = trialStartMs(n);
    m_darkTimer = after(begun + kLitMs, [this] {
        m_darkTimer = 0;
        m_lit = false;
        changed();
    });
    m_timer = after(begun + kTrialMs, [this] { closeTrial(); });
    changed();
}

bool Engine::respond(Stream stream, qint64 atMs)
{
    const int s = int(stream);
    if (!m_running || m_index < 0 || !scorable() || m_answered[s] || (stream == Stream::Letter && !m_settings.dual))
        return false;
    m_answered[s] = true;
    m_rt[s] = double(std::max<qint64>(0, atMs - m_onsetMs));
    if (isTarget(stream))
        ++m_counts[s].hits;
    else
        ++m_counts[s].falseAlarms;
    changed();
    return true;
}

void Engine::closeTrial()
{
    m_timer = 0;
    const int streams = m_settings.dual ? 2 : 1;
    for (int s = 0; s < streams; ++s) {
        const Stream stream = Stream(s);
        const bool target = isTarget(stream);
        if (scorable() && !m_answered[s])
            ++(target ? m_counts[s].misses : m_counts[s].correctRejections);
        // One row a stream a trial; a warm-up trial takes no answer.
        rt::TrialRow row;
        row.trial = m_index + 1;
        const QString name = stream == Stream::Position ? QStringLiteral("position") : QStringLiteral("letter");
        row.condition = name + QLatin1Char(':')
                        + (!scorable() ? QStringLiteral("warmup")
                           : target    ? QStringLiteral("target")
                                       : QStringLiteral("nontarget"));
        row.stimulus = stream == Stream::Position ? QString::number(m_positions[m_index]) : letter();
        row.correctResponse = scorable() && target ? kMatch : QString();
        row.response = m_answered[s] ? kMatch : QString();
        row.correct = scorable() && row.response == row.correctResponse;
        row.onsetMs = m_onsetMs - m_startMs;
        row.rtMs = m_rt[s];
        m_log.append(row);
    }
    beginTrial(m_index + 1);
}

void Engine::end()
{
    cancel();
    m_lit = false;
    m_elapsed = double(m_clock.nowMs() - m_startMs) / 1000.0;
    changed();
    if (m_finished)
        m_finished();
}

GameRecord Engine::record() const
{
    const sdt::Counts &p = m_counts[0];
    const sdt::Counts &l = m_counts[1];
    GameRecord r;
    r.score = 10.0 * p.hits - 5.0 * p.falseAlarms;
    r.errors = p.misses + p.falseAlarms;
    if (m_settings.dual) {
        r.score += 10.0 * l.hits - 5.0 * l.falseAlarms;
        r.errors += l.misses + l.falseAlarms;
    }
    r.timeSeconds = m_elapsed;
    r.difficulty = QStringLiteral("%1-back").arg(m_settings.depth);
    const QString modality = m_settings.dual ? QStringLiteral("dual") : QStringLiteral("single");
    r.mode = QStringLiteral("%1t-%2").arg(m_settings.trials).arg(modality);
    QJsonObject d{{QStringLiteral("hits"), p.hits},
                  {QStringLiteral("misses"), p.misses},
                  {QStringLiteral("falseAlarms"), p.falseAlarms},
                  {QStringLiteral("correctRejections"), p.correctRejections},
                  {QStringLiteral("accuracy"), sdt::accuracyPercent(p)},
                  {QStringLiteral("d_prime"), sdt::dPrime(p)},
                  {QStringLiteral("hit_rate"), round3(sdt::hitRate(p))},
                  {QStringLiteral("false_alarm_rate"), round3(sdt::falseAlarmRate(p))},
                  {QStringLiteral("modality"), modality}};
    if (m_settings.dual) {
        d.insert(QStringLiteral("audio_hits"), l.hits);
        d.insert(QStringLiteral("audio_misses"), l.misses);
        d.insert(QStringLiteral("audio_falseAlarms"), l.falseAlarms);
        d.insert(QStringLiteral("audio_correctRejections"), l.correctRejections);
        d.insert(QStringLiteral("audio_d_prime"), sdt::dPrime(l));
    }
    r.details = d;
    return r;
}

} // namespace kelvara::nback
