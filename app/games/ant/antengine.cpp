#include "antengine.h"
#include "core/progressseams.h"

namespace kelvara::ant {

namespace {
const QStringList kCues{QStringLiteral("none"), QStringLiteral("center"), QStringLiteral("double"),
                        QStringLiteral("spatial")};
const QStringList kPositions{QStringLiteral("top"), QStringLiteral("bottom")};
const QStringList kDirections{QStringLiteral("left"), QStringLiteral("right")};
const QStringList kCongruence{QStringLiteral("congruent"), QStringLiteral("incongruent"), QStringLiteral("neutral")};
// A trial's condition is "cue:congruence".
constexpr int kCuePart = 0;
constexpr int kCongruencePart = 1;
} // namespace

Trial drawTrial(RandomSource &random)
{
    Trial t;
    t.cue = kCues[random.index(4)];
    t.pos = kPositions[random.index(2)];
    t.dir = kDirections[random.index(2)];
    t.cong = kCongruence[random.index(3)];
    return t;
}

Engine::Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets)
    : conflict::Engine(
        timers, clock, random, onsets,
        [](const QString &, RandomSource &r) {
            const Trial t = drawTrial(r);
            // The stimulus: cue, row, direction and congruence.
            return rt::DrawnTrial{t.cue + QLatin1Char(':') + t.cong,
                                  QStringList{t.cue, t.pos, t.dir, t.cong}.join(u'@'), t.dir};
        },
        // Fixation 400-1000 ms; a cue shows for 100 ms at its end, and the
        // target comes 500 ms after the fixation ends, cue or not.
        conflict::Timing{400, 600, 500, 100},
        [](const rt::DrawnTrial &s) { return !s.condition.startsWith(QLatin1String("none:")); })
{
}

QList<double> Engine::timesWhere(int part, const QString &value) const
{
    QList<double> times;
    if (trials())
        for (const rt::TrialRow &row : trials()->log())
            if (row.correct && row.rtMs && row.condition.section(u':', part, part) == value)
                times << *row.rtMs;
    return times;
}

std::optional<double> Engine::meanWhere(int part, const QString &value) const
{
    const QList<double> times = timesWhere(part, value);
    if (times.isEmpty())
        return std::nullopt;
    return rt::mean(times);
}

double Engine::differenceOf(int part, const QString &a, const QString &b) const
{
    const auto ma = meanWhere(part, a), mb = meanWhere(part, b);
    return ma && mb ? roundHalfUp(*ma - *mb) : 0;
}

double Engine::alerting() const { return differenceOf(kCuePart, QStringLiteral("none"), QStringLiteral("double")); }
double Engine::orienting() const { return differenceOf(kCuePart, QStringLiteral("center"), QStringLiteral("spatial")); }
double Engine::executive() const
{
    return differenceOf(kCongruencePart, QStringLiteral("incongruent"), QStringLiteral("congruent"));
}

double Engine::cardScore() const
{
    const rt::TrialEngine *t = trials();
    return t ? rt::speedAccuracyScore(t->hits(), t->errors(), roundHalfUp(meanRt()), 60, 50, 0.05) : 0;
}

GameRecord Engine::record() const
{
    const rt::TrialEngine *t = trials();
    if (!t)
        return {};
    GameRecord r = baseRecord(rt::speedAccuracyScore(t->hits(), t->errors(), roundHalfUp(meanRt()), 60, 50, 0.05));
    r.difficulty = QStringLiteral("medium");
    r.details.insert(QStringLiteral("alerting_ms"), alerting());
    r.details.insert(QStringLiteral("orienting_ms"), orienting());
    r.details.insert(QStringLiteral("executive_ms"), executive());
    // The conditions of the three differences, each by its part of the
    // trial's condition.
    for (const auto &[part, value] : {std::pair{kCuePart, "none"},
                                      {kCuePart, "double"},
                                      {kCuePart, "center"},
                                      {kCuePart, "spatial"},
                                      {kCongruencePart, "congruent"},
                                      {kCongruencePart, "incongruent"}}) {
        const QString name = QString::fromLatin1(value);
        r.details.insert(QStringLiteral("n_correct_") + name, int(timesWhere(part, name).size()));
    }
    return r;
}

} // namespace kelvara::ant
