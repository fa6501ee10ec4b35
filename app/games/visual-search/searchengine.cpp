#include "searchengine.h"
#include <algorithm>
#include <cmath>

namespace kelvara::vsearch {

QString shapeId(Shape s)
{
    switch (s) {
    case Shape::T:
        return QStringLiteral("T");
    case Shape::L:
        return QStringLiteral("L");
    case Shape::G:
        return QStringLiteral("G");
    case Shape::Plus:
        break;
    }
    return QStringLiteral("plus");
}

namespace {
struct Row {
    const char *id;
    int base, step, most;
};
const Row kRows[] = {{"easy", 18, 3, 2}, {"medium", 28, 5, 3}, {"hard", 40, 7, 4}};
} // namespace

bool isDifficulty(const QString &difficulty)
{
    return std::any_of(std::begin(kRows), std::end(kRows),
                       [&](const Row &r) { return difficulty == QLatin1String(r.id); });
}

Level level(const QString &difficulty, int round)
{
    const Row *row = &kRows[1];
    for (const Row &r : kRows)
        if (difficulty == QLatin1String(r.id))
            row = &r;
    const int l = std::max(1, round);
    return {std::min(kMaxItems, row->base + (l - 1) * row->step), std::min(row->most, 1 + (l - 1) / 3)};
}

QList<Item> layout(int n, int targets, Shape target, RandomSource &random)
{
    QList<Item> items;
    if (n <= 0)
        return items;
    const int cols = int(std::ceil(std::sqrt(double(n))));
    const int rows = (n + cols - 1) / cols;
    QList<int> cells;
    for (int i = 0; i < rows * cols; ++i)
        cells.append(i);
    random.shuffle(cells);
    QList<int> order;
    for (int i = 0; i < n; ++i)
        order.append(i);
    random.shuffle(order);
    const QList<int> targetAt = order.mid(0, std::min(targets, n));
    const double cw = 1.0 / cols, ch = 1.0 / rows;
    for (int i = 0; i < n; ++i) {
        const int cell = cells[i];
        Item it;
        const double cx = (cell % cols + 0.5) * cw, cy = (cell / cols + 0.5) * ch;
        const double jx = (random.next() - 0.5) * 0.3 * cw;
        const double jy = (random.next() - 0.5) * 0.3 * ch;
        it.at = QPointF(cx + jx, cy + jy);
        it.rotation = 90 * random.index(4);
        it.target = targetAt.contains(i);
        if (it.target) {
            it.shape = target;
        } else {
            // One of the three other shapes, uniformly.
            const int k = random.index(kShapes - 1);
            it.shape = Shape((int(target) + 1 + k) % kShapes);
        }
        items.append(it);
    }
    return items;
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

void Engine::start(const QString &difficulty, int rounds, std::function<void()> changed, std::function<void()> finished)
{
    m_difficulty = difficulty;
    m_rounds = std::max(1, rounds);
    m_round = 0;
    m_hits = m_errors = 0;
    m_roundTimes.clear();
    m_log.clear();
    m_startMs = m_clock.nowMs();
    m_play.start(std::move(changed), std::move(finished));
    beginRound();
}

void Engine::beginRound()
{
    ++m_round;
    m_level = level(m_difficulty, m_round);
    m_target = Shape(m_random.index(kShapes));
    m_found = 0;
    m_feedback = Feedback::None;
    m_doneMs = -1;
    m_items = layout(m_level.items, m_level.targets, m_target, m_random);
    // The round is timed from the frame that shows it, when the window
    // stamps it; from now until then.
    m_onset.mark();
    m_play.changed();
}

bool Engine::tap(int i, qint64 atMs)
{
    if (!m_play.running() || m_feedback != Feedback::None || i < 0 || i >= m_items.size() || m_items[i].found)
        return false;
    Item &it = m_items[i];
    const qint64 rt = std::max<qint64>(0, atMs - m_onset.ms());
    rt::TrialRow row;
    row.trial = int(m_log.size()) + 1;
    row.condition = QStringLiteral("level %1 · %2 items").arg(m_round).arg(m_items.size());
    row.stimulus = shapeId(it.shape) + QLatin1Char('@') + QString::number(it.rotation);
    row.correctResponse = shapeId(m_target);
    row.response = shapeId(it.shape);
    row.correct = it.target;
    row.onsetMs = m_onset.ms() - m_startMs;
    row.rtMs = double(rt);
    m_log.append(row);
    if (!it.target) {
        ++m_errors;
        m_feedback = Feedback::Wrong;
        m_play.after(kWrongBlockMs, [this] {
            m_feedback = Feedback::None;
            m_play.changed();
        });
        m_play.changed();
        return true;
    }
    it.found = true;
    if (++m_found < m_level.targets) {
        m_play.changed();
        return true;
    }
    ++m_hits;
    m_roundTimes.append(rt);
    m_doneMs = atMs;
    m_feedback = Feedback::Right;
    m_play.changed();
    m_play.after(kRightPauseMs, [this] {
        if (m_round >= m_rounds)
            m_play.end();
        else
            beginRound();
    });
    return true;
}

double Engine::roundSeconds() const
{
    if (!m_play.running() && !m_play.ended())
        return 0;
    const qint64 end = m_doneMs >= 0 ? m_doneMs : m_clock.nowMs();
    return double(std::max<qint64>(0, end - m_onset.ms())) / 1000.0;
}

qint64 Engine::meanRoundMs() const
{
    if (m_roundTimes.isEmpty())
        return 0;
    double sum = 0;
    for (qint64 t : m_roundTimes)
        sum += double(t);
    return std::llround(sum / double(m_roundTimes.size()));
}

int score(int hits, int errors, qint64 meanRoundMs)
{
    return std::max(0, int(std::lround(100.0 * hits - 50.0 * errors - 0.05 * double(meanRoundMs))));
}

} // namespace kelvara::vsearch
