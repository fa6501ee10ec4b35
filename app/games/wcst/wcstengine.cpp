#include "wcstengine.h"

namespace kelvara::wcst {

QString ruleId(Rule r)
{
    switch (r) {
    case Rule::Color:
        return QStringLiteral("color");
    case Rule::Shape:
        return QStringLiteral("shape");
    case Rule::Count:
        return QStringLiteral("count");
    }
    return {};
}

QString Card::text() const
{
    return QStringLiteral("%1 %2 %3").arg(QLatin1String(kColors[color]), QLatin1String(kShapes[shape])).arg(count);
}

const std::array<Card, 4> &referenceCards()
{
    // (R, triangle, 1), (G, star, 2), (B, square, 3), (Y, circle, 4)
    static const std::array<Card, 4> cards{Card{0, 1, 1}, Card{1, 3, 2}, Card{2, 2, 3}, Card{3, 0, 4}};
    return cards;
}

bool matches(const Card &card, const Card &reference, Rule rule)
{
    switch (rule) {
    case Rule::Color:
        return card.color == reference.color;
    case Rule::Shape:
        return card.shape == reference.shape;
    case Rule::Count:
        return card.count == reference.count;
    }
    return false;
}

StandardScores standardScores(const QList<Sort> &sorts)
{
    // Heaton's scoring in its simple form: the perseverated-to rule is the
    // rule of the last completed category, from the sort after its
    // completion to the end of the next one (so also after the first right
    // sort under the new rule); in the first category there is none, and
    // ambiguous sorts count like any other.
    constexpr int kMaintained = kRunToChange - 1;
    StandardScores s;
    std::optional<Rule> principle;
    int inARow = 0;
    for (qsizetype i = 0; i < sorts.size(); ++i) {
        const Sort &sort = sorts[i];
        const bool right = sort.right();
        if (principle && sort.fits[int(*principle)]) {
            ++s.perseverativeResponses;
            s.perseverativeErrors += right ? 0 : 1;
        }
        if (!right) {
            s.failuresToMaintainSet += inARow >= kMaintained ? 1 : 0;
            inARow = 0;
            continue;
        }
        if (++inARow < kRunToChange)
            continue;
        ++s.categoriesCompleted;
        if (!s.trialsToFirstCategory)
            s.trialsToFirstCategory = int(i + 1);
        principle = sort.rule;
        inARow = 0;
    }
    return s;
}

Engine::Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random)
    : m_play(&timers, clock), m_random(random)
{
}

Card Engine::drawCard()
{
    Card c;
    c.color = m_random.index(4);
    c.shape = m_random.index(4);
    c.count = 1 + m_random.index(4);
    return c;
}

void Engine::start(int trials, std::function<void()> changed, std::function<void()> finished)
{
    m_trials = std::max(1, trials);
    m_trial = 1;
    m_correct = m_errors = m_perseverative = m_inARow = 0;
    m_rule = Rule(m_random.index(3));
    m_previous.reset();
    m_shift = false;
    m_card = drawCard();
    m_feedbackRef = -1;
    m_log.clear();
    m_sorts.clear();
    m_play.start(std::move(changed), std::move(finished));
}

bool Engine::sort(int reference, qint64 atMs)
{
    if (!m_play.running() || m_feedbackRef >= 0 || reference < 0 || reference > 3)
        return false;
    const auto &refs = referenceCards();
    const bool right = matches(m_card, refs[reference], m_rule);
    bool perseverative = false;
    if (right) {
        ++m_correct;
        ++m_inARow;
        m_shift = false;
    } else {
        ++m_errors;
        m_inARow = 0;
        perseverative = m_shift && m_previous && matches(m_card, refs[reference], *m_previous);
        if (perseverative)
            ++m_perseverative;
    }
    int asked = 0;
    while (asked < 3 && !matches(m_card, refs[asked], m_rule))
        ++asked;
    rt::TrialRow row;
    row.trial = m_trial;
    row.condition = ruleId(m_rule);
    row.stimulus = m_card.text();
    row.correctResponse = QString::number(asked + 1);
    row.response = QString::number(reference + 1);
    row.correct = right;
    m_play.stamp(row, atMs);
    if (perseverative)
        row.outcome = QStringLiteral("perseverative");
    m_log.append(row);
    Sort sorted{m_rule, {}};
    for (Rule r : {Rule::Color, Rule::Shape, Rule::Count})
        sorted.fits[int(r)] = matches(m_card, refs[reference], r);
    m_sorts.append(sorted);
    m_feedbackRef = reference;
    m_feedbackRight = right;
    m_play.after(kFeedbackMs, [this] { afterFeedback(); });
    return true;
}

void Engine::afterFeedback()
{
    if (m_inARow >= kRunToChange) {
        // One of the two other rules.
        const int other = m_random.index(2);
        const int now = int(m_rule);
        m_previous = m_rule;
        m_rule = Rule((now + 1 + other) % 3);
        m_shift = true;
        m_inARow = 0;
    }
    if (m_trial >= m_trials) {
        m_play.end();
        return;
    }
    ++m_trial;
    m_card = drawCard();
    m_feedbackRef = -1;
    m_play.ready();
    m_play.changed();
}

double Engine::score() const { return std::max(0, 50 * m_correct - 30 * m_errors - 50 * m_perseverative); }

GameRecord Engine::record() const
{
    GameRecord r;
    r.score = score();
    r.timeSeconds = elapsedSeconds();
    r.difficulty = QStringLiteral("medium");
    r.mode = QStringLiteral("%1t").arg(m_trials);
    r.errors = m_errors;
    const StandardScores st = standardScores(m_sorts);
    r.details = QJsonObject{
        {QStringLiteral("perseverative"), m_perseverative},
        {QStringLiteral("categories_completed"), st.categoriesCompleted},
        {QStringLiteral("trials_to_first_category"),
         st.trialsToFirstCategory ? QJsonValue(*st.trialsToFirstCategory) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("perseverative_responses"), st.perseverativeResponses},
        {QStringLiteral("perseverative_errors_heaton"), st.perseverativeErrors},
        {QStringLiteral("failures_to_maintain_set"), st.failuresToMaintainSet},
    };
    return r;
}

} // namespace kelvara::wcst
