#include "patternengine.h"
#include <cmath>

namespace kelvara::pattern {

QString ruleId(Rule r)
{
    static const char *const ids[] = {"add", "subtract", "double", "triple", "square", "arith2", "fib", "alternating"};
    return QLatin1String(ids[int(r)]);
}

bool isDifficulty(const QString &d)
{
    return d == QLatin1String("easy") || d == QLatin1String("medium") || d == QLatin1String("hard");
}

QList<Rule> pool(const QString &difficulty)
{
    if (difficulty == QLatin1String("hard"))
        return {Rule::Add, Rule::Double, Rule::Square, Rule::Arith2, Rule::Fib, Rule::Alternating, Rule::Triple};
    if (difficulty == QLatin1String("medium"))
        return {Rule::Add, Rule::Subtract, Rule::Double, Rule::Square, Rule::Arith2};
    return {Rule::Add, Rule::Subtract, Rule::Double};
}

namespace {
// k + ⌊n U⌋.
int draw(RandomSource &random, int k, int n) { return k + int(std::floor(n * random.next())); }
} // namespace

Problem make(Rule rule, RandomSource &random)
{
    Problem p;
    p.rule = rule;
    switch (rule) {
    case Rule::Add: {
        const int a = draw(random, 1, 9), d = draw(random, 2, 6);
        p.items = {a, a + d, a + 2 * d, a + 3 * d};
        p.answer = a + 4 * d;
        break;
    }
    case Rule::Subtract: {
        const int a = draw(random, 30, 50), d = draw(random, 2, 7);
        p.items = {a, a - d, a - 2 * d, a - 3 * d};
        p.answer = a - 4 * d;
        break;
    }
    case Rule::Double: {
        const int a = draw(random, 1, 4);
        p.items = {a, 2 * a, 4 * a, 8 * a};
        p.answer = 16 * a;
        break;
    }
    case Rule::Triple: {
        const int a = draw(random, 1, 3);
        p.items = {a, 3 * a, 9 * a, 27 * a};
        p.answer = 81 * a;
        break;
    }
    case Rule::Square: {
        const int a = draw(random, 1, 3);
        p.items = {a * a, (a + 1) * (a + 1), (a + 2) * (a + 2), (a + 3) * (a + 3)};
        p.answer = (a + 4) * (a + 4);
        break;
    }
    case Rule::Arith2: {
        const int f = draw(random, 1, 5), s = draw(random, 1, 3);
        p.items = {f, f + s, f + 2 * s + 1, f + 3 * s + 3};
        p.answer = f + 4 * s + 6;
        break;
    }
    case Rule::Fib: {
        const int e = draw(random, 1, 3);
        const int t = e + 1 + int(std::floor(2 * random.next()));
        p.items = {e, t, e + t, e + 2 * t};
        p.answer = 2 * e + 3 * t;
        break;
    }
    case Rule::Alternating: {
        const int a = draw(random, 2, 5), t = draw(random, 3, 4), o = draw(random, 1, 3);
        p.items = {a, a + t, a + t - o, a + 2 * t - o};
        p.answer = a + 2 * t - 2 * o;
        break;
    }
    }
    return p;
}

QList<int> options(int answer, RandomSource &random)
{
    QList<int> out{answer};
    const int base = std::max(1, int(std::lround(0.15 * std::abs(answer))));
    // A source that keeps drawing the same offset would never end: after
    // a hundred draws the next free values above the answer are taken.
    for (int draws = 0; out.size() < 4; ++draws) {
        const int k = draws < 100 ? base + int(std::floor(5 * random.next())) + 1 : base + 1 + draws - 100;
        const int v = draws >= 100 || random.next() < 0.5 ? answer + k : answer - k;
        if (v != answer && v > -1000 && !out.contains(v))
            out.append(v);
    }
    random.shuffle(out);
    return out;
}

Problem generate(const QString &difficulty, RandomSource &random)
{
    const QList<Rule> rules = pool(difficulty);
    Problem p = make(rules[random.index(int(rules.size()))], random);
    p.options = options(p.answer, random);
    return p;
}

void Engine::start(const QString &difficulty, int trials, std::function<void()> changed, std::function<void()> finished)
{
    m_difficulty = difficulty;
    m_trials = std::max(1, trials);
    m_trial = 0;
    m_hits = m_errors = 0;
    m_log.clear();
    m_play.start(std::move(changed), std::move(finished));
    next();
}

void Engine::next()
{
    ++m_trial;
    m_problem = generate(m_difficulty, m_random);
    m_feedback = -1;
    m_play.ready();
    m_play.changed();
}

bool Engine::answer(int option, qint64 atMs)
{
    if (!m_play.running() || m_feedback >= 0 || option < 0 || option >= m_problem.options.size())
        return false;
    const bool right = m_problem.options[option] == m_problem.answer;
    rt::TrialRow row;
    row.trial = m_trial;
    row.condition = ruleId(m_problem.rule);
    QStringList items;
    for (int v : std::as_const(m_problem.items))
        items << QString::number(v);
    row.stimulus = items.join(QLatin1Char(' '));
    row.correctResponse = QString::number(m_problem.answer);
    row.response = QString::number(m_problem.options[option]);
    row.correct = right;
    m_play.stamp(row, atMs);
    m_log.append(row);
    (right ? m_hits : m_errors)++;
    m_feedback = option;
    m_feedbackRight = right;
    m_play.changed();
    m_play.after(kFeedbackMs, [this] {
        if (m_trial >= m_trials)
            m_play.end();
        else
            next();
    });
    return true;
}

} // namespace kelvara::pattern
