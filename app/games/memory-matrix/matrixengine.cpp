/*
 * Drives a memory game as a chain of timers: targets are drawn and shown, input opens, taps are
 * judged, and a feedback pause leads to the next round or to the end. Each step schedules the one
 * after it, and the stage tells which step is current and whether a tap counts. The list of
 * targets serves as the pattern, as the order of the sequence and as the answer key.
 */
#include "matrixengine.h"
#include <algorithm>

namespace kelvara::matrix {

// Integer division adds one cell every three rounds: round 10 gives 3 + 9 / 3 = 6. The cap leaves
// at least one cell that is no target.
int targetCount(int n, int round) { return std::min(n * n - 1, 3 + (round - 1) / 3); }
int staticShowMs(int round) { return std::max(900, 1500 - 80 * round); }
int sequenceOnMs(int round) { return std::max(400, 700 - 30 * round); }

QList<int> drawTargets(int n, int k, RandomSource &random)
{
    QList<int> out;
    // The loop below ends only when k distinct cells exist, so a k above n² would keep it drawing
    // for ever.
    k = std::clamp(k, 0, n * n);
    while (out.size() < k) {
        const int cell = random.index(n * n);
        if (!out.contains(cell))
            out.append(cell);
    }
    return out;
}

void Engine::start(int n, Mode mode, std::function<void()> changed, std::function<void()> finished)
{
    m_n = std::clamp(n, kMinSize, kMaxSize);
    m_mode = mode;
    m_round = 0;
    m_hits = m_errors = m_score = 0;
    m_log.clear();
    // The play must be running before the first round, which sets timers and reports changes
    // through it.
    m_play.start(std::move(changed), std::move(finished));
    beginRound();
}

void Engine::beginRound()
{
    ++m_round;
    m_targets = drawTargets(m_n, targetCount(m_n, m_round), m_random);
    m_tapped.clear();
    m_tapRight.clear();
    m_missed = false;
    m_stage = Stage::Showing;
    if (m_mode == Mode::Static) {
        m_lit = -1;
        m_play.after(staticShowMs(m_round), [this] { beginInput(); });
        m_play.changed();
    } else {
        showNext(0);
    }
}

// In round 10 on a 3 × 3 grid six cells are lit for 400 ms with five gaps of 200 ms; the last wait
// is 200 + 300 ms, so input opens after 3900 ms.
void Engine::showNext(int i)
{
    // Cell i is lit for the on-time, then a gap; after the last one the
    // input opens a little later.
    const int on = sequenceOnMs(m_round);
    m_lit = m_targets[i];
    m_play.changed();
    m_play.after(on, [this, i] {
        m_lit = -1;
        m_play.changed();
        if (i + 1 < m_targets.size())
            m_play.after(kSequenceGapMs, [this, i] { showNext(i + 1); });
        else
            m_play.after(kSequenceGapMs + kInputDelayMs, [this] { beginInput(); });
    });
}

void Engine::beginInput()
{
    m_stage = Stage::Input;
    m_play.ready();
    m_play.changed();
}

bool Engine::tap(int cell, qint64 atMs)
{
    if (!m_play.running() || m_stage != Stage::Input || cell < 0 || cell >= m_n * m_n || m_tapped.contains(cell))
        return false;
    // In a sequence the number of taps already taken is the index of the cell now due, so this
    // must be read before the tap is appended.
    const bool right = m_mode == Mode::Static ? m_targets.contains(cell) : m_targets.value(m_tapped.size()) == cell;
    rt::TrialRow row;
    // The log is emptied only at the start of a play, so trial numbers run on across rounds.
    row.trial = int(m_log.size()) + 1;
    row.condition = QStringLiteral("round %1").arg(m_round);
    row.stimulus = QString::number(cell);
    row.correctResponse =
        m_mode == Mode::Static ? QStringLiteral("target") : QString::number(m_targets.value(m_tapped.size()));
    row.response = QString::number(cell);
    row.correct = right;
    m_play.stamp(row, atMs);
    m_play.readyAfter(atMs);
    m_log.append(row);
    m_tapped.append(cell);
    m_tapRight.append(right);
    if (!right) {
        ++m_errors;
        // The score stops at 0: a miss at 20 leaves 15, and a miss at 0 costs nothing.
        m_score = std::max(0, m_score - 5);
        endRound(true);
        return true;
    }
    ++m_hits;
    m_score += 10;
    // A wrong tap has already returned above, so equal sizes mean that every target was found.
    if (m_tapped.size() == m_targets.size())
        endRound(false);
    else
        m_play.changed();
    return true;
}

void Engine::endRound(bool missed)
{
    m_missed = missed;
    m_stage = Stage::Feedback;
    m_play.changed();
    m_play.after(kFeedbackMs, [this] {
        if (m_round >= kRounds) {
            // Set before the end is reported, so the finish callback already sees the final stage.
            m_stage = Stage::Done;
            m_play.end();
        } else {
            beginRound();
        }
    });
}

Look Engine::look(int cell) const
{
    switch (m_stage) {
    case Stage::Showing:
        if (m_mode == Mode::Static)
            return m_targets.contains(cell) ? Look::Lit : Look::Blank;
        // In the gaps m_lit is −1, which matches no cell of the grid.
        return cell == m_lit ? Look::Lit : Look::Blank;
    case Stage::Input:
    case Stage::Feedback:
    case Stage::Done: {
        // A tap shows whether it counted; in the feedback the targets left
        // untapped show too.
        const qsizetype at = m_tapped.indexOf(cell);
        if (at >= 0)
            return m_tapRight[at] ? Look::Right : Look::Wrong;
        // Untapped targets stay blank during the input, as showing them would give the answer
        // away.
        if (m_stage != Stage::Input && m_targets.contains(cell))
            return Look::Missed;
        return Look::Blank;
    }
    case Stage::Idle:
        break;
    }
    return Look::Blank;
}

} // namespace kelvara::matrix
