#include "simonengine.h"
#include "core/progressseams.h"

namespace kelvara::simon {

Trial drawTrial(const QString &difficulty, RandomSource &random)
{
    Trial t;
    t.color = random.next() < 0.5 ? QStringLiteral("blue") : QStringLiteral("red");
    t.answer = t.color == QLatin1String("blue") ? QStringLiteral("left") : QStringLiteral("right");
    const double share = difficulty == QLatin1String("easy") ? 0.4 : difficulty == QLatin1String("hard") ? 0.7 : 0.55;
    const bool incongruent = random.next() < share;
    t.kind = incongruent ? QStringLiteral("incongruent") : QStringLiteral("congruent");
    const QString other = t.answer == QLatin1String("left") ? QStringLiteral("right") : QStringLiteral("left");
    t.position = incongruent ? other : t.answer;
    return t;
}

Engine::Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets)
    : conflict::Engine(timers, clock, random, onsets, [](const QString &difficulty, RandomSource &r) {
          const Trial t = drawTrial(difficulty, r);
          return rt::DrawnTrial{t.kind, t.color + QLatin1Char('@') + t.position, t.answer};
      })
{
}

GameRecord Engine::record() const
{
    const rt::TrialEngine *t = trials();
    if (!t)
        return {};
    const double effect = effectMs();
    GameRecord r = baseRecord(std::max(
        0.0, roundHalfUp(80.0 * t->hits() - 60.0 * t->errors() - 0.05 * meanRt() - 0.3 * std::max(0.0, effect))));
    r.details.insert(QStringLiteral("simon_effect_ms"), effect);
    t->stats().insertCorrectCounts(r.details, {QStringLiteral("congruent"), QStringLiteral("incongruent")});
    return r;
}

} // namespace kelvara::simon
