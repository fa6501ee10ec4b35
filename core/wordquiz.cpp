/*
 * Two builders turn the vocabulary and the gap phrases into Round lists, and Engine plays such a
 * list one choice at a time. start() loads the rounds, choose() logs an answer and books next()
 * after a pause, and next() opens the following round or ends the play. m_chosen is the lock
 * between them: -1 while a round is open, the chosen option until next() clears it.
 */
#include "wordquiz.h"
#include "data/cloze.h"
#include "data/vocabulary.h"
#include "progressseams.h"
#include <QHash>
#include <QSet>

namespace kelvara::wordquiz {

using data::vocabulary::Entry;

QList<Round> sortRounds(const QString &language, int rounds, int topicsPerRound, RandomSource &random)
{
    // The language's words by topic, in list order; a topic needs three.
    QList<QString> eligible;
    // Holds pointers to the vocabulary's own entries, so it relies on entries() keeping them in
    // place until the rounds are built.
    QHash<QString, QList<const Entry *>> words;
    for (const Entry &e : data::vocabulary::entries())
        if (!e.word(language).isEmpty() && !e.topic.isEmpty())
            words[e.topic].append(&e);
    for (const QString &t : data::vocabulary::topics())
        if (words.value(t).size() >= 3)
            eligible.append(t);
    QList<Round> out;
    // A single topic would leave nothing wrong to offer, so no rounds are made, and
    // Engine::start() ends a play without rounds at once.
    if (eligible.size() < 2)
        return out;
    for (int r = 0; r < rounds; ++r) {
        // Topic and word are drawn afresh each round, so either can come up again in the same
        // list.
        const QString topic = eligible[random.index(int(eligible.size()))];
        const QList<const Entry *> &pool = words[topic];
        const Entry *word = pool[random.index(int(pool.size()))];
        // The other topics, never one the word belongs to as well.
        QStringList others;
        for (const QString &t : std::as_const(eligible))
            if (t != topic && !word->alsoTopics.contains(t))
                others.append(t);
        random.shuffle(others);
        QStringList offered{topic};
        // With topicsPerRound 3, two other topics join the right one. A value of 1 or less still
        // asks for one other, and mid() gives fewer if the list runs short.
        offered += others.mid(0, std::max(1, topicsPerRound - 1));
        random.shuffle(offered);
        out.append({word->word(language), topic, offered});
    }
    return out;
}

QList<Round> clozeRounds(const QString &language, int rounds, RandomSource &random)
{
    QList<data::cloze::Phrase> phrases = data::cloze::phrasesFor(language);
    random.shuffle(phrases);
    QList<Round> out;
    for (const auto &p : std::as_const(phrases)) {
        if (out.size() >= rounds)
            break;
        const Entry *answer = data::vocabulary::byEnglish(p.answerEn);
        // A phrase without an answer word in this language is skipped without using up a round;
        // the loop goes on to the next phrase.
        if (!answer || answer->word(language).isEmpty())
            continue;
        const QString right = answer->word(language);
        // Words that would fit the gap too are never offered as wrong.
        QSet<QString> fitting{right};
        for (const QString &en : p.alsoFits)
            if (const Entry *e = data::vocabulary::byEnglish(en))
                fitting.insert(e->word(language));
        const auto candidates = [&](bool sameTopic) {
            QStringList c;
            for (const Entry &e : data::vocabulary::entries()) {
                const QString w = e.word(language);
                if (!w.isEmpty() && !fitting.contains(w) && (!sameTopic || e.topic == answer->topic))
                    c.append(w);
            }
            return c;
        };
        QStringList wrong;
        // The first pass draws from the answer's topic, the second from the whole vocabulary and
        // only while fewer than three are found. Draws can repeat, so each pass stops after 60: a
        // topic with two usable words yields at most those two, and the second pass looks for the
        // third.
        for (bool sameTopic : {true, false}) {
            const QStringList c = candidates(sameTopic);
            for (int draw = 0; draw < 60 && wrong.size() < 3 && !c.isEmpty(); ++draw) {
                const QString w = c[random.index(int(c.size()))];
                if (!wrong.contains(w))
                    wrong.append(w);
            }
        }
        QStringList options{right};
        options += wrong;
        random.shuffle(options);
        out.append({p.text, right, options});
    }
    return out;
}

void Engine::start(QList<Round> rounds, Pauses pauses, std::function<void()> changed, std::function<void()> finished)
{
    m_rounds = std::move(rounds);
    m_pauses = pauses;
    m_index = 0;
    m_chosen = -1;
    m_correct = m_wrong = 0;
    m_timeSum = 0;
    m_log.clear();
    m_play.start(std::move(changed), std::move(finished));
    if (m_rounds.isEmpty())
        m_play.end();
}

bool Engine::choose(int option, qint64 atMs)
{
    // The running test stands first so that current(), which needs a valid index, is not reached
    // when there is no play.
    if (!m_play.running() || m_chosen >= 0 || option < 0 || option >= current().options.size())
        return false;
    m_chosen = option;
    const Round &r = current();
    const bool right = r.options[option] == r.answer;
    rt::TrialRow row;
    row.trial = m_index + 1;
    row.stimulus = r.prompt;
    row.correctResponse = r.answer;
    row.response = r.options[option];
    row.correct = right;
    // The row has no response time until it is stamped, and the sum below reads it, so this order
    // must stay.
    m_play.stamp(row, atMs);
    m_timeSum += *row.rtMs;
    (right ? m_correct : m_wrong) += 1;
    m_log.append(row);
    m_play.after(right ? m_pauses.rightMs : m_pauses.wrongMs, [this] { next(); });
    return true;
}

void Engine::next()
{
    // After the last round the index and the choice are left alone, so current() and chosen()
    // still describe that round.
    if (m_index + 1 >= m_rounds.size()) {
        m_play.end();
        return;
    }
    ++m_index;
    m_chosen = -1;
    m_play.ready();
    m_play.changed();
}

// Divides by the number of rounds, not of answers: a play of four rounds cancelled after two right
// answers gives 0.5.
double Engine::accuracy() const { return m_rounds.isEmpty() ? 0.0 : double(m_correct) / m_rounds.size(); }

// The sum is a double, so the fraction survives until the rounding: 2500 ms over 3 rounds is
// 833.33 and gives 833.
double Engine::meanRtMs() const { return m_rounds.isEmpty() ? 0.0 : roundHalfUp(m_timeSum / m_rounds.size()); }

} // namespace kelvara::wordquiz
