#include "rmetengine.h"
#include "data/rmet.h"
#include <cmath>

namespace kelvara::rmet {

QList<Trial> draw(int n, RandomSource &random)
{
    QList<int> items;
    for (int i = 0; i < kItems; ++i)
        items.append(i);
    random.shuffle(items);
    QList<Trial> out;
    for (int i = 0; i < std::clamp(n, 1, kItems); ++i)
        out.append({items[i], random.index(kFaces)});
    return out;
}

Engine::Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets)
    : m_clock(clock), m_play(&timers, clock), m_random(random), m_onset(clock, onsets)
{
}

Engine::~Engine() { cancel(); }

void Engine::cancel()
{
    m_onset.cancel();
    m_play.cancel();
}

void Engine::start(QList<Trial> trials, const QString &language, std::function<void()> changed,
                   std::function<void()> finished)
{
    m_trials = std::move(trials);
    m_language = language;
    m_index = 0;
    m_hits = m_errors = 0;
    m_rightTimes.clear();
    m_log.clear();
    m_startMs = m_clock.nowMs();
    m_play.start(std::move(changed), std::move(finished));
    show();
}

void Engine::show()
{
    const data::rmet::Item &item = data::rmet::items().value(m_trials[m_index].item);
    QStringList words = data::rmet::options(item, m_language);
    const QString target = words.value(0);
    m_random.shuffle(words);
    m_options = words;
    m_right = int(words.indexOf(target));
    m_chosen = -1;
    // Timed from the frame that shows the picture, when the window stamps it.
    m_onset.mark();
    m_play.changed();
}

bool Engine::answer(int option, qint64 atMs)
{
    if (!m_play.running() || m_chosen >= 0 || option < 0 || option >= m_options.size())
        return false;
    m_chosen = option;
    const bool right = option == m_right;
    const qint64 rt = std::max<qint64>(0, atMs - m_onset.ms());
    rt::TrialRow row;
    row.trial = m_index + 1;
    row.condition = data::rmet::items().value(m_trials[m_index].item).target;
    row.stimulus = QStringLiteral("%1/%2").arg(m_trials[m_index].item).arg(m_trials[m_index].face);
    row.correctResponse = m_options.value(m_right);
    row.response = m_options.value(option);
    row.correct = right;
    row.onsetMs = m_onset.ms() - m_startMs;
    row.rtMs = double(rt);
    m_log.append(row);
    if (right) {
        ++m_hits;
        m_rightTimes.append(rt);
    } else {
        ++m_errors;
    }
    m_play.changed();
    m_play.after(kNextMs, [this] {
        if (m_index + 1 >= m_trials.size()) {
            m_play.end();
            return;
        }
        ++m_index;
        show();
    });
    return true;
}

qint64 Engine::meanRtMs() const
{
    if (m_rightTimes.isEmpty())
        return 0;
    double sum = 0;
    for (qint64 t : m_rightTimes)
        sum += double(t);
    return std::llround(sum / double(m_rightTimes.size()));
}

double Engine::accuracy() const
{
    return m_trials.isEmpty() ? 0.0 : std::round(1000.0 * m_hits / double(m_trials.size())) / 1000.0;
}

} // namespace kelvara::rmet
