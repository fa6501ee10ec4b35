#include "switchingengine.h"
#include "core/progressseams.h"

namespace kelvara::switching {

namespace {
const QString kMixLetters = QStringLiteral("AEIUBDFGKMNPRST");
const QString kVowels = QStringLiteral("AEIOU");
const QString kSwitch = QStringLiteral("switch");
const QString kRepeat = QStringLiteral("repeat");
} // namespace

bool isStimMode(const QString &text)
{
    return text == QLatin1String("mix") || text == QLatin1String("num2") || text == QLatin1String("num3")
           || text == QLatin1String("letters");
}

double switchProbability(const QString &difficulty)
{
    return difficulty == QLatin1String("easy") ? 0.3 : difficulty == QLatin1String("medium") ? 0.5 : 0.7;
}

int threshold(const QString &stimMode) { return stimMode == QLatin1String("num3") ? 500 : 50; }

Trial drawStimulus(const QString &stimMode, int task, RandomSource &random)
{
    Trial t;
    t.task = task;
    if (stimMode == QLatin1String("num2") || stimMode == QLatin1String("num3")) {
        t.num = stimMode == QLatin1String("num3") ? 100 + random.index(900) : 10 + random.index(90);
        t.full = QString::number(t.num);
        t.correctLeft = task == 0 ? t.num % 2 == 1 : t.num < threshold(stimMode);
    } else if (stimMode == QLatin1String("letters")) {
        t.letter = QString(QChar(u'A' + random.index(26)));
        t.full = t.letter;
        t.correctLeft = task == 0 ? kVowels.contains(t.letter) : t.letter.at(0) <= u'M';
    } else {
        t.num = 2 + random.index(8);
        t.letter = QString(kMixLetters.at(random.index(int(kMixLetters.size()))));
        t.full = QString::number(t.num) + t.letter;
        t.correctLeft = task == 0 ? t.num % 2 == 1 : kVowels.contains(t.letter);
    }
    return t;
}

Engine::Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets)
    : m_random(random), m_run(timers, clock, onsets)
{
}

void Engine::start(const Settings &settings, std::function<void()> changed, std::function<void()> finished)
{
    m_settings = settings;
    m_previous.reset();
    rt::TrialEngine::Config c;
    c.trials = settings.trials;
    c.foreperiodMs = [] { return 500; };
    c.feedbackMs = 350;
    rt::TrialEngine::Hooks h;
    h.draw = [this](int n) {
        // Every trial is answered (there is no deadline), so the last trial's
        // task is the last answered one.
        int task;
        if (!m_previous)
            task = m_random.next() < 0.5 ? 0 : 1;
        else
            task = m_random.next() < switchProbability(m_settings.difficulty) ? 1 - *m_previous : *m_previous;
        m_switch = m_previous && *m_previous != task;
        m_trial = drawStimulus(m_settings.stimMode, task, m_random);
        m_previous = task;
        const QString condition = n == 1 ? QStringLiteral("first") : (m_switch ? kSwitch : kRepeat);
        return rt::DrawnTrial{condition, QStringLiteral("%1|%2").arg(task).arg(m_trial.full),
                              m_trial.correctLeft ? QStringLiteral("left") : QStringLiteral("right")};
    };
    h.changed = std::move(changed);
    h.finished = std::move(finished);
    m_run.start(c, h);
}

double Engine::switchCost() const
{
    const rt::TrialEngine *t = trials();
    if (!t || t->stats().count(kSwitch) == 0)
        return 0;
    return roundHalfUp(t->stats().mean(kSwitch) - t->stats().meanAll());
}

double Engine::standardSwitchCost() const
{
    return trials() ? roundHalfUp(trials()->stats().difference(kSwitch, kRepeat)) : 0;
}

GameRecord Engine::record() const
{
    GameRecord r;
    const rt::TrialEngine *t = trials();
    if (!t)
        return r;
    const double l = meanRt();
    r.score = rt::speedAccuracyScore(t->hits(), t->errors(), l, 80, 50, 0.05);
    r.timeSeconds = m_run.elapsedSeconds();
    r.difficulty = m_settings.difficulty;
    r.mode = m_settings.stimMode + QStringLiteral("\u00b7%1t").arg(m_settings.trials);
    r.errors = t->errors();
    r.details = QJsonObject{{QStringLiteral("mean_rt"), roundHalfUp(l)},
                            {QStringLiteral("switch_cost_ms"), switchCost()},
                            {QStringLiteral("switch_cost_standard_ms"), standardSwitchCost()}};
    t->stats().insertCorrectCounts(r.details, {kSwitch, kRepeat});
    return r;
}

} // namespace kelvara::switching
