#include "posnerengine.h"
#include "core/progressseams.h"

namespace kelvara::posner {

Trial drawTrial(const QString &difficulty, RandomSource &random)
{
    const double valid = difficulty == QLatin1String("easy") ? 0.80 : difficulty == QLatin1String("hard") ? 0.55 : 0.70;
    Trial t;
    const double u = random.next();
    t.validity = u < valid          ? QStringLiteral("valid")
                 : u < valid + 0.15 ? QStringLiteral("neutral")
                                    : QStringLiteral("invalid");
    t.side = random.next() < 0.5 ? QStringLiteral("left") : QStringLiteral("right");
    const QString other = t.side == QLatin1String("left") ? QStringLiteral("right") : QStringLiteral("left");
    t.cue = t.validity == QLatin1String("valid")     ? t.side
            : t.validity == QLatin1String("invalid") ? other
                                                     : QStringLiteral("none");
    return t;
}

Engine::Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets)
    : conflict::Engine(
        timers, clock, random, onsets,
        [](const QString &difficulty, RandomSource &r) {
            const Trial t = drawTrial(difficulty, r);
            return rt::DrawnTrial{t.validity, t.cue + QLatin1Char('@') + t.side, t.side};
        },
        // Fixation 600-1000 ms, the cue for 100 ms at its end, the dot 200 ms
        // after the cue's onset.
        conflict::Timing{600, 400, 200, 100}, [](const rt::DrawnTrial &) { return true; })
{
}

double Engine::validityEffect() const
{
    return trials() ? roundHalfUp(trials()->stats().difference(QStringLiteral("invalid"), QStringLiteral("valid"))) : 0;
}

GameRecord Engine::record() const
{
    const rt::TrialEngine *t = trials();
    if (!t)
        return {};
    GameRecord r = baseRecord(rt::speedAccuracyScore(t->hits(), t->errors(), meanRt(), 80, 60, 0.05));
    r.details.insert(QStringLiteral("validity_effect_ms"), validityEffect());
    t->stats().insertCorrectCounts(r.details, {QStringLiteral("valid"), QStringLiteral("invalid")});
    return r;
}

} // namespace kelvara::posner
