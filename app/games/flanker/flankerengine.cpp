#include "flankerengine.h"

namespace kelvara::flanker {

Trial drawTrial(const QString &difficulty, RandomSource &random)
{
    Trial t;
    t.center = random.next() < 0.5 ? QStringLiteral("left") : QStringLiteral("right");
    double congruent = 0.3, incongruent = 0.95; // hard
    if (difficulty == QLatin1String("easy")) {
        congruent = 0.5;
        incongruent = 0.8;
    } else if (difficulty == QLatin1String("medium")) {
        congruent = 0.4;
        incongruent = 0.85;
    }
    const double u = random.next();
    t.kind = u < congruent     ? QStringLiteral("congruent")
             : u < incongruent ? QStringLiteral("incongruent")
                               : QStringLiteral("neutral");
    const QChar c = t.center == QLatin1String("left") ? u'<' : u'>';
    const QChar other = c == u'<' ? u'>' : u'<';
    const QChar side = t.kind == QLatin1String("congruent") ? c : t.kind == QLatin1String("incongruent") ? other : u'-';
    t.row = QString(2, side) + c + QString(2, side);
    return t;
}

Engine::Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets)
    : conflict::Engine(timers, clock, random, onsets, [](const QString &difficulty, RandomSource &r) {
          const Trial t = drawTrial(difficulty, r);
          return rt::DrawnTrial{t.kind, t.row, t.center};
      })
{
}

GameRecord Engine::record() const
{
    const rt::TrialEngine *t = trials();
    if (!t)
        return {};
    GameRecord r = baseRecord(rt::speedAccuracyScore(t->hits(), t->errors(), meanRt(), 80, 60, 0.05));
    r.details.insert(QStringLiteral("flanker_effect_ms"), effectMs());
    t->stats().insertCorrectCounts(r.details, {QStringLiteral("congruent"), QStringLiteral("incongruent")});
    return r;
}

} // namespace kelvara::flanker
