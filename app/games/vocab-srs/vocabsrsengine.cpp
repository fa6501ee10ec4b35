#include "vocabsrsengine.h"
#include "core/progressseams.h"

namespace kelvara::vocabsrs {

Engine::Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random)
    : m_play(&timers, clock), m_random(random)
{
}

bool Engine::start(Deck &deck, const Settings &settings, std::function<void()> changed, std::function<void()> finished)
{
    cancel();
    m_deck = &deck;
    m_settings = settings;
    const Deck::Queue q = deck.buildQueue(settings.newLimit);
    m_pool = q.pool;
    m_queue.clear();
    for (const Card &c : q.due)
        m_queue.append({c, false});
    for (const Card &c : q.fresh)
        m_queue.append({c, true});
    if (m_queue.isEmpty())
        return false;
    m_index = 0;
    m_correct = m_wrong = m_reviewsRight = 0;
    m_newLearned.clear();
    m_timeSum = 0;
    m_log.clear();
    m_play.start(std::move(changed), std::move(finished));
    show();
    return true;
}

QString Engine::prompt() const { return m_settings.recall ? current().card.base : current().card.target; }

QString Engine::correctAnswer() const { return m_settings.recall ? current().card.target : current().card.base; }

void Engine::show()
{
    // Wrong options: other values of the answer's field, never one of a
    // card with the same prompt (an own card beside a built-in one may
    // share it, and its answer would be right too).
    const QString right = correctAnswer(), shown = prompt();
    QList<Card> candidates = m_pool;
    m_random.shuffle(candidates);
    QStringList options{right};
    for (const Card &c : std::as_const(candidates)) {
        if (options.size() == 4)
            break;
        const QString value = m_settings.recall ? c.target : c.base;
        const QString itsPrompt = m_settings.recall ? c.base : c.target;
        if (value.isEmpty() || options.contains(value) || itsPrompt == shown)
            continue;
        options.append(value);
    }
    m_random.shuffle(options);
    m_options = options;
    m_chosen = -1;
    m_play.ready();
}

bool Engine::answer(int option, qint64 atMs)
{
    if (!m_play.running() || m_chosen >= 0 || option < 0 || option >= m_options.size())
        return false;
    m_chosen = option;
    const QueuedCard card = current();
    const bool right = m_options[option] == correctAnswer();
    rt::TrialRow row;
    row.trial = int(m_log.size()) + 1;
    row.condition = card.isNew ? QStringLiteral("new") : QStringLiteral("review");
    row.stimulus = prompt();
    row.correctResponse = correctAnswer();
    row.response = m_options[option];
    row.correct = right;
    m_play.stamp(row, atMs);
    const double rt = *row.rtMs;
    m_timeSum += rt;
    if (right) {
        ++m_correct;
        if (card.isNew)
            m_newLearned.insert(card.card.id);
        else
            ++m_reviewsRight;
        const Grade g = rt < kEasyBelowMs ? Grade::Easy : Grade::Good;
        row.outcome = QStringLiteral("%1, %2 d")
                          .arg(g == Grade::Easy ? QStringLiteral("easy") : QStringLiteral("good"))
                          .arg(m_deck->grade(card.card.id, g));
    } else {
        ++m_wrong;
        m_deck->grade(card.card.id, Grade::Again);
        row.outcome = QStringLiteral("again");
        m_queue.insert(std::min(m_index + kRequeueAfter, int(m_queue.size())), card);
    }
    m_log.append(row);
    m_play.after(right ? kRightPauseMs : kWrongPauseMs, [this] { next(); });
    return true;
}

void Engine::next()
{
    if (m_index + 1 >= m_queue.size()) {
        m_play.end();
        return;
    }
    ++m_index;
    show();
    m_play.changed();
}

GameRecord Engine::record() const
{
    const int answers = m_correct + m_wrong;
    GameRecord r;
    r.score = m_correct;
    r.timeSeconds = m_play.elapsedSeconds();
    r.difficulty = m_deck->base() + QStringLiteral("→") + m_deck->target();
    r.mode = m_settings.recall ? QStringLiteral("recall") : QStringLiteral("recognize");
    r.errors = m_wrong;
    r.details = QJsonObject{
        {QStringLiteral("base_lang"), m_deck->base()},
        {QStringLiteral("target_lang"), m_deck->target()},
        {QStringLiteral("cards_total"), int(m_queue.size())},
        {QStringLiteral("new_learned"), int(m_newLearned.size())},
        {QStringLiteral("reviews_done"), m_reviewsRight},
        {QStringLiteral("accuracy"), answers ? double(m_correct) / answers : 0.0},
        {QStringLiteral("mean_rt_ms"), answers ? roundHalfUp(m_timeSum / answers) : 0.0},
        {QStringLiteral("new_limit"), m_settings.newLimit},
    };
    return r;
}

} // namespace kelvara::vocabsrs
