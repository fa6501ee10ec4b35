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

void Engine::start(const Settings &settings, std::function<void()> changed, std::function<void()> finished)
{
    m_settings = settings;
    rt::TrialEngine::Config c;
    c.trials = settings.trials;
    c.foreperiodMs = [this] { return int(500 + 600 * m_random.next()); };
    c.feedbackMs = 350;
    rt::TrialEngine::Hooks h;
    h.draw = [this](int) {
        const Trial t = drawTrial(m_settings.difficulty, m_random);
        return rt::TrialSpec{t.kind, t.color + QLatin1Char('@') + t.position, t.answer};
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
    // Against a condition without a correct trial there is no effect.
    const double effect = roundHalfUp(s.difference(QStringLiteral("incongruent"), QStringLiteral("congruent")));
    r.score =
        std::max(0.0, roundHalfUp(80.0 * t->hits() - 60.0 * t->errors() - 0.05 * mean - 0.3 * std::max(0.0, effect)));
    r.timeSeconds = m_run.elapsedSeconds();
    r.difficulty = m_settings.difficulty;
    r.mode = QStringLiteral("%1t").arg(m_settings.trials);
    r.errors = t->errors();
    r.details =
        QJsonObject{{QStringLiteral("mean_rt"), roundHalfUp(mean)}, {QStringLiteral("simon_effect_ms"), effect}};
    return r;
}

double Engine::cardScore() const
{
    const rt::TrialEngine *t = m_run.engine();
    return t ? rt::speedAccuracyScore(t->hits(), t->errors(), roundHalfUp(t->stats().meanAll()), 80, 60, 0.05) : 0;
}

} // namespace kelvara::simon
