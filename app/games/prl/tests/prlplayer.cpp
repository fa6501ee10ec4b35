// Reversal learning played by a person: keeps a running sense of how well
// each circle pays from the +10¢ and −5¢ it shows, mostly picks the one
// that has paid better lately and now and then tries the other (seldom
// when one has clearly paid better); picks by
// A, ← or 1 and B, → or 2, or by a press on the circle. The bank and the
// win-stay and lose-shift rates follow from the choices and what they paid;
// played by the keyboard alone it stops early by STOP.
// The better circle swaps only after a run of right choices, so the choice
// just before each reversal the screen counts was right: that names the
// better circle of every block, and with it each choice's rightness.
#include "support/player.h"
#include <array>
#include <cmath>
#include <gtest/gtest.h>

KELVARA_PLAYER(prl, "prl")
{
    if (!p.startPlay())
        return;
    const std::array<std::array<Qt::Key, 3>, 2> keys{
        {{Qt::Key_A, Qt::Key_Left, Qt::Key_1}, {Qt::Key_B, Qt::Key_Right, Qt::Key_2}}};
    const int trials = p.shown("trials").toInt();
    std::array<double, 2> worth{0.5, 0.5};
    std::array<int, 2> keyTurn{};
    QList<int> choices;
    QList<bool> rewards;
    QList<int> blocks; // the reversals shown when the choice was made
    // Played by the keyboard alone it has had enough before the end, and
    // Tabs to STOP: the choices so far are the play.
    const qsizetype stopAt = p.keyboardOnly() ? trials - 5 - p.pick(10) : -1;
    while (p.nextTurn([&] { return p.shown("feedbackChoice").toInt() < 0; })) {
        if (choices.size() == stopAt) {
            p.activate(QStringLiteral("prlStop"));
            break;
        }
        const int block = p.shown("reversals").toInt();
        const int better = worth[1] > worth[0] ? 1 : 0;
        // Sure of a circle, it rarely tries the other.
        const bool sure = std::abs(worth[1] - worth[0]) > 0.3;
        const int option = p.chance(sure ? 0.03 : 0.15) ? 1 - better : better;
        p.wait(250 + p.pick(700));
        if (p.byKey())
            p.key(keys[option][keyTurn[option]++ % 3]);
        else
            p.tap(option ? QStringLiteral("option_B") : QStringLiteral("option_A"));
        if (p.shown("feedbackChoice").toInt() != option) {
            ADD_FAILURE() << "choice " << option << " was not taken at trial " << choices.size() + 1;
            break;
        }
        const bool reward = p.shown("feedbackReward").toBool();
        worth[option] += 0.4 * ((reward ? 1.0 : 0.0) - worth[option]);
        choices << option;
        rewards << reward;
        blocks << block;
        ++p.tally.answers;
    }
    int wins = 0, stays = 0, losses = 0, shifts = 0;
    for (qsizetype t = 0; t + 1 < choices.size(); ++t) {
        const bool same = choices[t + 1] == choices[t];
        if (rewards[t]) {
            ++wins;
            stays += same;
        } else {
            ++losses;
            shifts += !same;
        }
    }
    const int paid = int(rewards.count(true));
    const int bank = 100 + 10 * paid - 5 * int(choices.size() - paid);
    auto rate = [](int part, int whole) { return whole ? std::round(1000.0 * part / whole) / 1000.0 : 0.0; };
    p.expect(QStringLiteral("score"), std::max(0, bank));
    p.expect(QStringLiteral("mode"), QStringLiteral("%1t-80%").arg(trials));
    p.expectDetail(QStringLiteral("n_trials"), int(choices.size()));
    p.expectDetail(QStringLiteral("final_bank"), bank);
    p.expectDetail(QStringLiteral("win_stay_rate"), rate(stays, wins));
    p.expectDetail(QStringLiteral("lose_shift_rate"), rate(shifts, losses));

    const int reversals = p.shown("reversals").toInt();
    if (reversals == 0 || choices.isEmpty())
        return; // no block of known better circle
    QList<int> better(reversals + 1, -1);
    for (qsizetype t = 0; t < choices.size(); ++t)
        if (blocks[t] < reversals)
            better[blocks[t]] = choices[t]; // the last one of the block stays
    better[reversals] = 1 - better[reversals - 1];
    int errors = 0, reversalErrors = 0, perseverative = 0, early = 0, earlyRight = 0, inBlock = 0;
    // Choices of the old circle after a reversal until the new one is first
    // chosen.
    int stuck = 0;
    bool found = true;
    QList<bool> wrong;
    for (qsizetype t = 0; t < choices.size(); ++t) {
        inBlock = (t > 0 && blocks[t] == blocks[t - 1]) ? inBlock + 1 : 0;
        const bool err = choices[t] != better[blocks[t]];
        if (inBlock == 0)
            found = blocks[t] == 0;
        found = found || !err;
        stuck += !found;
        wrong << err;
        errors += err;
        reversalErrors += err && blocks[t] > 0;
        perseverative += t >= 2 && err && wrong[t - 1] && wrong[t - 2] && choices[t] == choices[t - 1]
                         && choices[t] == choices[t - 2];
        if (blocks[t] > 0 && inBlock < 5) {
            ++early;
            earlyRight += !err;
        }
    }
    p.tally.wrong = errors;
    const int n = int(choices.size());
    p.expect(QStringLiteral("errors"), errors);
    p.expectDetail(QStringLiteral("hits"), n - errors);
    p.expectDetail(QStringLiteral("n_reversals"), reversals);
    p.expectDetail(QStringLiteral("reversal_errors"), reversalErrors);
    p.expectDetail(QStringLiteral("perseverative_errors"), perseverative);
    p.expectDetail(QStringLiteral("post_reversal_perseverative_errors"), stuck);
    p.expectDetail(QStringLiteral("accuracy"), rate(n - errors, n));
    p.expectDetail(QStringLiteral("mean_post_reversal_acc"), rate(earlyRight, early));
}
