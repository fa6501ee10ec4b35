/*
 * Builds pairs of scenes that differ in k pictures and scores the taps on the lower one. layout()
 * places the upper scene, makeRound() copies it and alters some items, and an item's index names
 * the same picture in both. Engine::start() shows the first round; each tap() is then matched to
 * an index and logged, and the last find of a round sets a timer that shows the next round or ends
 * the game.
 */
#include "spotengine.h"
#include <algorithm>
#include <cmath>

namespace kelvara::spot {

QList<Item> layout(int n, double width, double height, RandomSource &random)
{
    // For 14 items on 440 × 340, √18.1 = 4.26 gives 4 columns and 4 rows of 110 × 85 cells. The
    // size is then 56 and the jitter at most (85 − 56) / 2 − 6 = 8.5. The inner max avoids a
    // division by zero height.
    const int cols = std::max(1, int(std::lround(std::sqrt(n * width / std::max(1.0, height)))));
    const int rows = (n + cols - 1) / cols;
    const double cw = width / cols, ch = height / rows, a = std::min(cw, ch);
    const double size = std::max(30.0, std::min(56.0, a - 16));
    const double jitter = std::max(0.0, (a - size) / 2 - 6);
    QList<int> cells;
    for (int i = 0; i < cols * rows; ++i)
        cells.append(i);
    // With 14 items in 16 cells, the shuffle also decides which two stay empty.
    random.shuffle(cells);
    QList<Item> items;
    for (int i = 0; i < std::min(n, cols * rows); ++i) {
        const int t = cells[i];
        Item it;
        const double jx = (2 * random.next() - 1) * jitter, jy = (2 * random.next() - 1) * jitter;
        it.at = QPointF((t % cols + 0.5) * cw + jx, (t / cols + 0.5) * ch + jy);
        it.size = size;
        it.picture = random.index(kPictures);
        items.append(it);
    }
    return items;
}

bool overlap(const Item &a, const Item &b)
{
    // Two pictures of 56 need centres at least 64 apart.
    return std::hypot(a.at.x() - b.at.x(), a.at.y() - b.at.y()) < (a.size + b.size) / 2 + 8;
}

namespace {
bool alter(QList<Item> &scene, int i, int kind, RandomSource &random)
{
    Item &it = scene[i];
    switch (kind) {
    case 0: {
        const int old = it.picture;
        // Draws again until the picture differs, which needs at least two pictures to choose from.
        while (it.picture == old)
            it.picture = random.index(kPictures);
        return true;
    }
    case 1: {
        // Tried on a copy, so a refused resize leaves the scene as it was.
        Item resized = it;
        // A size of 56 shrinks to 40; one of 54 grows to 70.
        resized.size = it.size > 54 ? it.size - 16 : it.size + 16;
        for (int j = 0; j < scene.size(); ++j)
            if (j != i && overlap(resized, scene[j]))
                return false;
        it = resized;
        return true;
    }
    default:
        // Adds a quarter or half turn, never a full one, so the angle always changes: 270 + 180
        // gives 90.
        it.rotation = (it.rotation + (random.next() < 0.5 ? 180 : 90)) % 360;
        return true;
    }
}
} // namespace

int change(QList<Item> &scene, int i, int firstKind, RandomSource &random)
{
    // A swap always applies, so a refused resize falls through to it and −1 is not reached.
    for (int kind : {firstKind, 0, 1, 2})
        if (alter(scene, i, kind, random))
            return kind;
    return -1;
}

Round makeRound(int k, RandomSource &random)
{
    Round r;
    r.upper = layout(kItems, kSceneWidth, kSceneHeight, random);
    r.lower = r.upper;
    QList<int> order;
    for (int i = 0; i < r.upper.size(); ++i)
        order.append(i);
    random.shuffle(order);
    // Indices come from a shuffled list without repeats, so no item is altered twice and one
    // change cannot undo another.
    r.changed = order.mid(0, std::min<qsizetype>(k, order.size()));
    for (int i : std::as_const(r.changed))
        change(r.lower, i, random.index(3), random);
    return r;
}

int pictureAt(const QList<Item> &items, QPointF p)
{
    int best = -1;
    double bestDistance = 0;
    for (int i = 0; i < items.size(); ++i) {
        const double d = std::hypot(items[i].at.x() - p.x(), items[i].at.y() - p.y());
        // A picture of 56 is hit up to 44 from its centre, one of 40 up to 36. Where reaches
        // overlap the nearer centre wins, and the lower index on a tie.
        if (d <= std::max(items[i].size / 2 + 16, 28.0) && (best < 0 || d < bestDistance)) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void Engine::start(int k, std::function<void()> changed, std::function<void()> finished)
{
    m_k = k;
    m_round = 0;
    m_hits = m_errors = 0;
    m_log.clear();
    // Must come before beginRound(), which already reports through m_play.
    m_play.start(std::move(changed), std::move(finished));
    beginRound();
}

void Engine::beginRound()
{
    ++m_round;
    m_current = makeRound(m_k, m_random);
    m_found.clear();
    m_roundDone = false;
    m_play.ready();
    m_play.changed();
}

bool Engine::tap(QPointF p, qint64 atMs)
{
    if (!m_play.running())
        return false;
    const int i = pictureAt(m_current.lower, p);
    if (i < 0 || m_found.contains(i))
        return false;
    const bool difference = m_current.changed.contains(i);
    // Once a round's last difference is found only errors count, until
    // the next round is shown.
    if (difference && m_roundDone)
        return false;
    rt::TrialRow row;
    row.trial = int(m_log.size()) + 1;
    row.condition = QStringLiteral("round %1").arg(m_round);
    row.stimulus = QString::number(i);
    row.correctResponse = difference ? QStringLiteral("difference") : QStringLiteral("same");
    row.response = QStringLiteral("tap");
    row.correct = difference;
    m_play.stamp(row, atMs);
    m_play.readyAfter(atMs);
    m_log.append(row);
    // A wrong picture is not remembered, so tapping it again counts as another error.
    if (!difference) {
        ++m_errors;
        m_play.changed();
        return true;
    }
    m_found.insert(i);
    ++m_hits;
    // Comparing sizes is enough, since only indices from `changed` enter m_found.
    if (m_found.size() == m_current.changed.size()) {
        m_roundDone = true;
        m_play.after(kNextRoundMs, [this] {
            if (m_round >= kRounds)
                m_play.end();
            else
                beginRound();
        });
    }
    m_play.changed();
    return true;
}

} // namespace kelvara::spot
