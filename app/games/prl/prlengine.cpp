#include "prlengine.h"
#include <cmath>

namespace kelvara::prl {

Level level(const QString &difficulty)
{
    if (difficulty == QLatin1String("easy"))
        return {0.9, 40, 8, 10};
    if (difficulty == QLatin1String("hard"))
        return {0.7, 80, 10, 16};
    return {0.8, 60, 8, 12};
}

namespace {
double share(int part, int whole) { return whole ? double(part) / whole : 0.0; }
double rounded3(double x) { return std::round(x * 1000.0) / 1000.0; }
QString letter(int option) { return option ? QStringLiteral("B") : QStringLiteral("A"); }
} // namespace

Measures measure(const QList<Entry> &log)
{
    Measures m;
    const qsizetype n = log.size();
    int wins = 0, stays = 0, losses = 0, shifts = 0, early = 0, earlyRight = 0;
    // The block whose better option has been chosen once since it began:
    // from then on its errors are no longer perseveration on the old one.
    int relearnt = 0;
    for (qsizetype t = 0; t < n; ++t) {
        const Entry &e = log[t];
        if (e.blockIndex > 0 && e.blockIndex != relearnt) {
            if (e.isError)
                ++m.postReversalPerseverativeErrors;
            else
                relearnt = e.blockIndex;
        }
        if (e.isError) {
            ++m.errors;
            if (e.blockIndex > 0)
                ++m.reversalErrors;
        }
        if (t >= 2 && e.isError && log[t - 1].isError && log[t - 2].isError && e.choice == log[t - 1].choice
            && e.choice == log[t - 2].choice)
            ++m.perseverativeErrors;
        if (t + 1 < n) {
            const bool same = log[t + 1].choice == e.choice;
            if (e.reward) {
                ++wins;
                stays += same;
            } else {
                ++losses;
                shifts += !same;
            }
        }
        if (e.blockIndex > 0 && e.trialInBlock < 5) {
            ++early;
            earlyRight += !e.isError;
        }
    }
    m.hits = int(n) - m.errors;
    m.accuracy = share(m.hits, int(n));
    m.winStay = share(stays, wins);
    m.loseShift = share(shifts, losses);
    m.postReversalAccuracy = share(earlyRight, early);
    return m;
}

Engine::Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random)
    : m_play(&timers, clock), m_random(random)
{
}

void Engine::start(const QString &difficulty, std::function<void()> changed, std::function<void()> finished)
{
    m_difficulty = difficulty;
    m_log.clear();
    m_rows.clear();
    m_better = m_random.next() < 0.5 ? 0 : 1;
    m_run = m_reversals = m_trialInBlock = 0;
    m_bank = kStartBank;
    m_busy = false;
    m_play.start(std::move(changed), std::move(finished));
}

bool Engine::choose(int option, qint64 atMs)
{
    if (!m_play.running() || m_busy || option < 0 || option > 1)
        return false;
    m_busy = true;
    const double p = level(m_difficulty).rewardProb;
    const bool right = option == m_better;
    const bool low = m_random.next() < p;
    const bool reward = right ? low : !low;
    Entry e;
    e.index = int(m_log.size());
    e.choice = option;
    e.rewarded = m_better;
    e.reward = reward;
    e.isError = !right;
    e.blockIndex = m_reversals;
    e.trialInBlock = m_trialInBlock;
    m_log.append(e);
    ++m_trialInBlock;
    m_run = right ? m_run + 1 : 0;
    m_bank += reward ? 10 : -5;

    rt::TrialRow row;
    row.trial = e.index + 1;
    row.condition = QStringLiteral("block %1").arg(e.blockIndex);
    row.stimulus = QString::number(e.trialInBlock);
    row.correctResponse = letter(m_better);
    row.response = letter(option);
    row.correct = right;
    m_play.stamp(row, atMs);
    row.outcome = reward ? QStringLiteral("reward") : QStringLiteral("punish");
    m_rows.append(row);
    m_play.after(kFeedbackMs, [this] { afterFeedback(); });
    return true;
}

void Engine::afterFeedback()
{
    // A fresh threshold at every check: a run shorter than the least never
    // reverses, one as long as the most always does.
    const Level lv = level(m_difficulty);
    const int span = lv.reversalMax - lv.reversalMin + 1;
    const int threshold = lv.reversalMin + m_random.index(span);
    if (m_run >= threshold) {
        m_better = 1 - m_better;
        ++m_reversals;
        m_trialInBlock = 0;
        m_run = 0;
    }
    m_busy = false;
    m_play.ready();
    if (m_log.size() >= lv.trials) {
        m_play.end();
        return;
    }
    m_play.changed();
}

void Engine::stop()
{
    if (!m_play.running())
        return;
    // A choice whose feedback is still shown counts as made.
    m_busy = false;
    m_play.end();
}

GameRecord Engine::record() const
{
    const Level lv = level(m_difficulty);
    const Measures m = measure(m_log);
    GameRecord r;
    r.score = std::max(0, m_bank);
    r.timeSeconds = elapsedSeconds();
    r.difficulty = m_difficulty;
    r.mode = QStringLiteral("%1t-%2%").arg(lv.trials).arg(std::lround(100 * lv.rewardProb));
    r.errors = m.errors;
    r.details = QJsonObject{
        {QStringLiteral("hits"), m.hits},
        {QStringLiteral("errors"), m.errors},
        {QStringLiteral("n_trials"), int(m_log.size())},
        {QStringLiteral("n_reversals"), m_reversals},
        {QStringLiteral("reversal_errors"), m.reversalErrors},
        {QStringLiteral("perseverative_errors"), m.perseverativeErrors},
        {QStringLiteral("post_reversal_perseverative_errors"), m.postReversalPerseverativeErrors},
        {QStringLiteral("win_stay_rate"), rounded3(m.winStay)},
        {QStringLiteral("lose_shift_rate"), rounded3(m.loseShift)},
        {QStringLiteral("mean_post_reversal_acc"), rounded3(m.postReversalAccuracy)},
        {QStringLiteral("accuracy"), rounded3(m.accuracy)},
        {QStringLiteral("final_bank"), m_bank},
    };
    return r;
}

} // namespace kelvara::prl
