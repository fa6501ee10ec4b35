#include "iowaengine.h"
#include <QJsonArray>

namespace kelvara::iowa {

const std::array<Deck, 4> &decks()
{
    static const std::array<Deck, 4> table{
        Deck{'A', 100, {-150, 0, -300, 0, -200, 0, -250, -350, 0, 0}, false},
        Deck{'B', 100, {0, 0, 0, 0, 0, -1250, 0, 0, 0, 0}, false},
        Deck{'C', 50, {0, -50, 0, -50, 0, -50, 0, -50, 0, -50}, true},
        Deck{'D', 50, {0, 0, 0, 0, 0, 0, 0, 0, 0, -250}, true},
    };
    return table;
}

Engine::Engine(TimerHost &timers, MonotonicClock &clock) : m_play(&timers, clock) {}

void Engine::start(int trials, std::function<void()> changed, std::function<void()> finished)
{
    m_trials = std::max(1, trials);
    m_card = 1;
    m_bank = kStartBank;
    m_counts = {};
    m_history.clear();
    m_feedback.reset();
    m_log.clear();
    m_play.start(std::move(changed), std::move(finished));
}

bool Engine::draw(int deck, qint64 atMs)
{
    if (!m_play.running() || m_feedback || deck < 0 || deck > 3)
        return false;
    const Deck &d = decks()[deck];
    // The schedule repeats every ten draws, for each deck on its own.
    const Draw drawn{deck, d.win, d.losses[m_counts[deck] % 10]};
    m_bank += drawn.win + drawn.loss;
    m_history.append(drawn);
    ++m_counts[deck];
    m_feedback = drawn;

    rt::TrialRow row;
    row.trial = m_card;
    row.condition = d.advantageous ? QStringLiteral("advantageous") : QStringLiteral("disadvantageous");
    row.response = QString(QLatin1Char(d.letter));
    row.correct = d.advantageous;
    m_play.stamp(row, atMs);
    row.outcome = QStringLiteral("win=%1 loss=%2 net=%3 bank=%4")
                      .arg(drawn.win)
                      .arg(drawn.loss)
                      .arg(drawn.win + drawn.loss)
                      .arg(m_bank);
    m_log.append(row);
    m_play.after(kFeedbackMs, [this] { afterFeedback(); });
    return true;
}

void Engine::afterFeedback()
{
    m_feedback.reset();
    if (m_card >= m_trials) {
        m_play.end();
        return;
    }
    ++m_card;
    m_play.ready();
    m_play.changed();
}

int Engine::advantageous() const { return m_counts[2] + m_counts[3]; }

int Engine::disadvantageous() const { return m_counts[0] + m_counts[1]; }

int Engine::lastBlockAdvantageous() const
{
    int n = 0;
    for (qsizetype i = std::max<qsizetype>(0, m_history.size() - 20); i < m_history.size(); ++i)
        if (decks()[m_history[i].deck].advantageous)
            ++n;
    return n;
}

QList<int> netScoreBlocks(const QList<Draw> &history)
{
    QList<int> blocks;
    for (qsizetype start = 0; start + kBlockDraws <= history.size(); start += kBlockDraws) {
        int net = 0;
        for (qsizetype i = start; i < start + kBlockDraws; ++i)
            net += decks()[history[i].deck].advantageous ? 1 : -1;
        blocks << net;
    }
    return blocks;
}

GameRecord Engine::record() const
{
    QJsonArray blocks;
    for (int net : netScoreBlocks(m_history))
        blocks.append(net);
    GameRecord r;
    r.score = std::max(0, m_bank);
    r.timeSeconds = 0; // the task is untimed
    r.difficulty = QStringLiteral("medium");
    r.mode = QStringLiteral("%1t").arg(m_trials);
    r.errors = disadvantageous();
    r.details = QJsonObject{{QStringLiteral("adv_minus_disadv"), advantageous() - disadvantageous()},
                            {QStringLiteral("last_block_adv"), lastBlockAdvantageous()},
                            {QStringLiteral("final_bank"), m_bank},
                            {QStringLiteral("net_score_blocks"), blocks}};
    return r;
}

} // namespace kelvara::iowa
