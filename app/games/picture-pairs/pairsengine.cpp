#include "pairsengine.h"
#include <algorithm>
#include <cmath>

namespace kelvara::pairs {

int levelPairs(int level) { return std::min(12, 3 + std::max(1, level)); }
int levelPreviewMs(int level) { return std::max(300, 700 - 40 * (std::max(1, level) - 1)); }

QList<Card> deal(int pairs, RandomSource &random)
{
    QList<int> pictures;
    for (int i = 0; i < kPictures; ++i)
        pictures.append(i);
    random.shuffle(pictures);
    pairs = std::clamp(pairs, 1, kPictures);
    QList<Card> cards;
    for (int k = 0; k < pairs; ++k) {
        cards.append({2 * k, pictures[k], false, false});
        cards.append({2 * k + 1, pictures[k], false, false});
    }
    random.shuffle(cards);
    return cards;
}

int singleScore(int moves, int pairs, double seconds)
{
    return std::max(0, int(std::lround(2000.0 - 30.0 * (moves - pairs) - seconds)));
}

int levelPoints(int moves, int pairs, double seconds)
{
    return std::max(50, int(std::lround(400.0 - 15.0 * std::max(0, moves - pairs) - 2.0 * seconds)));
}

void Engine::start(QList<Card> cards, int previewMs, std::function<void()> changed, std::function<void(Event)> event,
                   std::function<void()> finished)
{
    cancel();
    m_cards = std::move(cards);
    m_event = std::move(event);
    m_open.clear();
    m_matched = m_moves = m_errors = 0;
    m_log.clear();
    m_clockStart = -1;
    m_play.start(std::move(changed), std::move(finished));
    if (previewMs > 0) {
        m_previewing = true;
        for (Card &c : m_cards)
            c.up = true;
        m_previewTimer = m_timers.singleShot(previewMs, [this] {
            m_previewTimer = 0;
            m_previewing = false;
            for (Card &c : m_cards)
                c.up = false;
            m_clockStart = m_clock.nowMs();
            m_play.ready();
            m_play.changed();
        });
    } else {
        m_previewing = false;
        m_clockStart = m_clock.nowMs();
    }
    m_play.changed();
}

void Engine::cancel()
{
    if (m_previewTimer)
        m_timers.cancel(m_previewTimer);
    m_previewTimer = 0;
    if (m_play.running())
        m_endMs = m_clock.nowMs();
    m_play.cancel();
}

double Engine::elapsedSeconds() const
{
    if (m_clockStart < 0)
        return 0;
    const qint64 end = m_play.running() ? m_clock.nowMs() : m_endMs;
    return double(std::max<qint64>(0, end - m_clockStart)) / 1000.0;
}

bool Engine::tap(int i, qint64 atMs)
{
    if (!m_play.running() || locked() || i < 0 || i >= m_cards.size() || m_cards[i].up || m_cards[i].matched)
        return false;
    m_cards[i].up = true;
    m_open.append(i);
    if (m_open.size() < 2) {
        m_play.changed();
        return true;
    }
    ++m_moves;
    const Card &a = m_cards[m_open[0]], &b = m_cards[m_open[1]];
    const bool same = a.symbol == b.symbol;
    rt::TrialRow row;
    row.trial = m_moves;
    row.stimulus = QStringLiteral("%1+%2").arg(m_open[0]).arg(m_open[1]);
    row.correctResponse = QString::number(a.symbol);
    row.response = QString::number(b.symbol);
    row.correct = same;
    m_play.stamp(row, atMs);
    m_log.append(row);
    if (!same)
        ++m_errors;
    if (m_event)
        m_event(same ? Event::Match : Event::Mismatch);
    m_play.changed();
    m_play.after(same ? kMatchMs : kMismatchMs, [this, same] {
        for (int k : std::as_const(m_open)) {
            if (same)
                m_cards[k].matched = true;
            else
                m_cards[k].up = false;
        }
        m_open.clear();
        m_play.ready();
        if (same && ++m_matched == pairs()) {
            m_endMs = m_clock.nowMs();
            m_play.end();
        } else {
            m_play.changed();
        }
    });
    return true;
}

} // namespace kelvara::pairs
