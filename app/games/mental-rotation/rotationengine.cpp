/*
 * Makes problems from a fixed set of cube figures and runs a play of them. generate() picks a
 * base, turns it into the match and adds distractors. Figures are compared through key(), which
 * ignores position and cube order, and through sameUpToRotation(), which ignores orientation too.
 * Engine runs a loop: next() sets a problem, answer() records one response and starts the feedback
 * wait, and the end of that wait leads to next() again or ends the play.
 */
#include "rotationengine.h"
#include <algorithm>
#include <cmath>

namespace kelvara::mrot {

namespace {
// Reads one digit per coordinate, so "210" is the cube (2, 1, 0) and coordinates are limited to
// 0–9.
Figure fromDigits(std::initializer_list<const char *> cubes)
{
    Figure f;
    for (const char *c : cubes)
        f.append({c[0] - '0', c[1] - '0', c[2] - '0'});
    return f;
}
} // namespace

const QList<Figure> &library()
{
    // The order is part of the contract, since the tests name figures by their place here. The
    // cube count of an entry decides which difficulties can draw it.
    static const QList<Figure> figures = {
        fromDigits({"000", "100", "200", "210"}),
        fromDigits({"000", "100", "200", "110", "120"}),
        fromDigits({"000", "100", "110", "210"}),
        fromDigits({"000", "100", "110", "210", "220"}),
        fromDigits({"000", "100", "101", "111", "211"}),
        fromDigits({"000", "010", "020", "120", "220"}),
        fromDigits({"100", "010", "110", "210", "120", "111"}),
        fromDigits({"000", "100", "110", "111", "211", "221"}),
        fromDigits({"000", "100", "200", "210", "211", "221"}),
        fromDigits({"000", "100", "200", "300", "310"}),
        fromDigits({"000", "100", "110", "210", "211", "311", "321"}),
        fromDigits({"100", "110", "120", "010", "210", "111", "112"}),
    };
    return figures;
}

// Shifts the figure so that its smallest x, y and z are 0. The order of the cubes is kept, and an
// empty figure is returned before f[0] is read.
Figure normalised(const Figure &f)
{
    if (f.isEmpty())
        return f;
    int mx = f[0].x, my = f[0].y, mz = f[0].z;
    for (const Cube &c : f) {
        mx = std::min(mx, c.x);
        my = std::min(my, c.y);
        mz = std::min(mz, c.z);
    }
    Figure out;
    for (const Cube &c : f)
        out.append({c.x - mx, c.y - my, c.z - mz});
    return out;
}

QString key(const Figure &f)
{
    QStringList parts;
    for (const Cube &c : normalised(f))
        parts.append(QStringLiteral("%1,%2,%3").arg(c.x).arg(c.y).arg(c.z));
    // Sorting makes the key independent of the order of the cubes: (1,0,0), (0,0,0) and the same
    // two swapped both give "0,0,0|1,0,0".
    parts.sort();
    return parts.join(QLatin1Char('|'));
}

// Turns about the coordinate origin, so the result may have negative coordinates; key() and
// normalised() take that shift out again.
Figure turned(const Figure &f, Axis axis, int quarterTurns)
{
    Figure out = f;
    // Brings any count into 0–3, negative ones too: −1 gives (−1 + 4) % 4 = 3 turns.
    for (int t = 0; t < ((quarterTurns % 4) + 4) % 4; ++t)
        for (Cube &c : out) {
            const Cube o = c;
            switch (axis) {
            case Axis::X:
                c = {o.x, -o.z, o.y};
                break;
            case Axis::Y:
                c = {o.z, o.y, -o.x};
                break;
            case Axis::Z:
                c = {-o.y, o.x, o.z};
                break;
            }
        }
    return out;
}

Figure mirrored(const Figure &f)
{
    Figure out;
    for (const Cube &c : f)
        out.append({-c.x, c.y, c.z});
    return out;
}

// Tries all 64 combinations of 0–3 turns about x, y and z. They reach each of the 24 orientations
// of a cube, some more than once, so a miss means that no rotation fits.
bool sameUpToRotation(const Figure &a, const Figure &b)
{
    const QString target = key(b);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                if (key(turned(turned(turned(a, Axis::X, i), Axis::Y, j), Axis::Z, k)) == target)
                    return true;
    return false;
}

bool chiral(const Figure &f) { return !sameUpToRotation(mirrored(f), f); }

namespace {
const QList<Difficulty> &difficulties()
{
    // Static, so the references handed out by difficulty() and the pointer kept in Engine stay
    // valid between calls.
    static const QList<Difficulty> d = {
        {QStringLiteral("easy"), 4, 5, {Axis::Z}, 3, 0.0},
        {QStringLiteral("medium"), 5, 6, {Axis::X, Axis::Y}, 4, 0.0},
        {QStringLiteral("hard"), 6, 8, {Axis::X, Axis::Y, Axis::Z}, 4, 0.65},
    };
    return d;
}
} // namespace

const Difficulty &difficulty(const QString &id)
{
    for (const Difficulty &d : difficulties())
        if (d.id == id)
            return d;
    return difficulties().first();
}

bool isDifficulty(const QString &id)
{
    return std::any_of(difficulties().begin(), difficulties().end(), [&](const Difficulty &d) { return d.id == id; });
}

// The match is built first, so a problem has its right option even if no distractor is accepted.
Problem generate(const Difficulty &d, RandomSource &random)
{
    QList<Figure> candidates;
    for (const Figure &f : library())
        if (f.size() >= d.minCubes && f.size() <= d.maxCubes)
            candidates.append(f);
    Problem p;
    const int baseIndex = random.index(int(candidates.size()));
    p.base = normalised(candidates[baseIndex]);

    // The match: r = 1 + ⌊3U⌋ quarter turns about each axis of the
    // difficulty, and on hard perhaps one more axis, 1 or 2 turns.
    Option match;
    match.match = true;
    Figure shape = p.base;
    for (Axis axis : d.axes) {
        const int r = 1 + int(3 * random.next());
        shape = turned(shape, axis, r);
        match.angleSum += 90 * r;
    }
    // With a composite chance of 0 the test stops before next(), so easy and medium use up no draw
    // here.
    if (d.composite > 0 && random.next() < d.composite) {
        const Axis axis = Axis(random.index(3));
        const int r = 1 + int(2 * random.next());
        shape = turned(shape, axis, r);
        match.angleSum += 90 * r;
    }
    match.shape = normalised(shape);
    p.options.append(match);

    // Rejected attempts count too, so a problem may end up with fewer options than d.options.
    for (int attempt = 0; attempt < kMaxDistractorAttempts && p.options.size() < d.options; ++attempt) {
        Option o;
        Figure f;
        if (random.next() < 0.55) {
            o.mirror = true;
            f = mirrored(p.base);
        } else {
            // Another figure of the difficulty's range.
            int other = random.index(int(candidates.size()) - 1);
            // Steps over the base: with 5 candidates and base 2, draws 0, 1, 2, 3 become 0, 1, 3,
            // 4.
            if (other >= baseIndex)
                ++other;
            f = candidates.value(other, p.base);
        }
        const int e = 1 + int(3 * random.next());
        for (Axis axis : d.axes)
            f = turned(f, axis, e);
        o.shape = normalised(f);
        // A figure that is its own mirror image fails here when mirrored, since a turn brings it
        // back to the base; it would be a second right answer.
        if (sameUpToRotation(o.shape, p.base))
            continue;
        // Compares orientation as well, so the same distractor figure may appear twice if it is
        // turned differently.
        const QString k = key(o.shape);
        if (std::any_of(p.options.begin(), p.options.end(), [&](const Option &c) { return key(c.shape) == k; }))
            continue;
        p.options.append(o);
    }
    random.shuffle(p.options);
    // The shuffle moves the match, so its index has to be looked up afterwards.
    for (int i = 0; i < p.options.size(); ++i)
        if (p.options[i].match)
            p.correct = i;
    return p;
}

double slope(const QList<Answer> &right)
{
    const double n = double(right.size());
    if (right.size() < 2)
        return 0;
    double sa = 0, sr = 0, sar = 0, saa = 0;
    for (const Answer &a : right) {
        sa += a.angle;
        sr += a.rtMs;
        sar += a.angle * a.rtMs;
        saa += double(a.angle) * a.angle;
    }
    // Zero when all angles are equal: three answers at 180 give 3 · 97200 − 540² = 0, and dividing
    // would fail.
    const double den = n * saa - sa * sa;
    if (den == 0)
        return 0;
    // For (90, 1000), (180, 1500), (270, 2000) this is 270000 / 48600 = 5.555…, rounded to 5.56.
    return std::round((n * sar - sa * sr) / den * 100) / 100;
}

int score(int hits, int errors, double elapsedSeconds)
{
    return std::max(0, 100 * hits - 30 * errors - int(std::floor(elapsedSeconds)));
}

// Clears the counts and logs of an earlier play and raises a trial count below 1 to 1. The
// callbacks go to m_play before next(), which already announces the first problem.
void Engine::start(const QString &difficultyId, int trials, std::function<void()> changed,
                   std::function<void()> finished)
{
    m_difficulty = &difficulty(difficultyId);
    m_trials = std::max(1, trials);
    m_trial = 0;
    m_hits = m_errors = 0;
    m_right.clear();
    m_log.clear();
    m_play.start(std::move(changed), std::move(finished));
    next();
}

void Engine::next()
{
    ++m_trial;
    m_problem = generate(*m_difficulty, m_random);
    // Reopens answer(), which refuses while an option is held here.
    m_feedback = -1;
    m_play.ready();
    m_onset.mark();
    m_play.changed();
}

bool Engine::answer(int option, qint64 atMs)
{
    // A second press during the feedback, a press outside a play or an index off the options
    // leaves counts and log untouched.
    if (!m_play.running() || m_feedback >= 0 || option < 0 || option >= m_problem.options.size())
        return false;
    const bool right = option == m_problem.correct;
    rt::TrialRow row;
    row.trial = m_trial;
    row.condition = m_difficulty->id;
    row.stimulus = key(m_problem.base);
    // The log numbers options from 1: index 0 is written as "1".
    row.correctResponse = QString::number(m_problem.correct + 1);
    row.response = QString::number(option + 1);
    row.correct = right;
    row.outcome = QStringLiteral("angle %1").arg(m_problem.options[m_problem.correct].angleSum);
    m_play.stamp(row, atMs);
    // Set after stamp(), so this is the time that gets logged. A response stamped earlier than the
    // onset counts as 0 ms.
    row.rtMs = double(std::max<qint64>(0, atMs - m_onset.ms()));
    m_log.append(row);
    if (right) {
        ++m_hits;
        // Wrong answers stay out of this list, and so out of the slope and the mean time.
        m_right.append({m_problem.options[m_problem.correct].angleSum, *row.rtMs});
    } else {
        ++m_errors;
    }
    m_feedback = option;
    m_feedbackRight = right;
    m_play.changed();
    // m_feedback stays set throughout the wait. The trial count is checked afterwards, so the last
    // trial shows its feedback too before the play ends.
    m_play.after(kFeedbackMs, [this] {
        if (m_trial >= m_trials)
            m_play.end();
        else
            next();
    });
    return true;
}

} // namespace kelvara::mrot
