#include "flankerengine.h"
#include "core/progressseams.h"

namespace kelvara::flanker {

bool isDifficulty(const QString &text)
{
    return text == QLatin1String("easy") || text == QLatin1String("medium") || text == QLatin1String("hard");
}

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
    : m_random(random), m_run(timers, clock, onsets)
{
}

void Engine::start(const Settings &settings, std::function<void()> changed, std::function<void()> finished)
{
    m_settings = settings;
    rt::TrialEngine::Config c;
    c.trials = settings.trials;
    c.foreperiodMs = [this] { return int(500 + 600 * m_random.next()); };
    c.feedbackMs = 350;
    rt::TrialEngine::Hooks h;
    // The trial first, then its fixation.
    h.draw = [this](int) {
        const Trial t = drawTrial(m_settings.difficulty, m_random);
        return rt::TrialSpec{t.kind, t.row, t.center};
    };
    h.changed = std::move(changed);
    h.finished = std::move(finished);
    m_run.start(c, h);
}

GameRecord Engine::record() const
{
    GameRecord r;
    const rt::TrialEngine *t = m_run.engine();
    if (!t)
        return r;
    const rt::RtStats &s = t->stats();
    const double mean = s.meanAll();
    r.score = rt::speedAccuracyScore(t->hits(), t->errors(), mean, 80, 60, 0.05);
    r.timeSeconds = m_run.elapsedSeconds();
    r.difficulty = m_settings.difficulty;
    r.mode = QStringLiteral("%1t").arg(m_settings.trials);
    r.errors = t->errors();
    // Against a condition without a correct trial there is no effect.
    r.details = QJsonObject{{QStringLiteral("mean_rt"), roundHalfUp(mean)},
                            {QStringLiteral("flanker_effect_ms"),
                             roundHalfUp(s.difference(QStringLiteral("incongruent"), QStringLiteral("congruent")))}};
    return r;
}

double Engine::cardScore() const
{
    const rt::TrialEngine *t = m_run.engine();
    return t ? rt::speedAccuracyScore(t->hits(), t->errors(), roundHalfUp(t->stats().meanAll()), 80, 60, 0.05) : 0;
}

} // namespace kelvara::flanker
