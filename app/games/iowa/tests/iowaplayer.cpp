// The Iowa gambling task played by a person: tries every deck first, then
// draws mostly from the decks whose cards have paid best so far, and still
// now and then from the others; draws by the letter keys, the digit keys
// or a press on the deck. The bank and the counts follow from what each
// card showed it paid and cost.
#include "support/player.h"
#include <QJsonArray>
#include <array>
#include <gtest/gtest.h>

KELVARA_PLAYER(iowa, "iowa")
{
    if (!p.startPlay())
        return;
    const std::array<Qt::Key, 4> letters{Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D};
    const std::array<Qt::Key, 4> digits{Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
    const QString names = QStringLiteral("ABCD");
    std::array<int, 4> drawn{};
    std::array<int, 4> net{};
    QList<int> order;
    int bank = 2000;
    while (p.nextTurn([&] { return p.shown("feedback").toMap().isEmpty(); })) {
        const int n = int(order.size());
        int deck;
        if (n < 8) {
            deck = n % 4; // each deck once by its letter, once by its digit
        } else if (p.chance(0.25)) {
            deck = p.pick(4);
        } else {
            // The deck whose cards have paid best on the average.
            deck = 0;
            for (int d = 1; d < 4; ++d)
                if (net[d] * drawn[deck] > net[deck] * drawn[d])
                    deck = d;
        }
        p.wait(300 + p.pick(900));
        if (n < 8 || p.byKey()) {
            const bool byLetter = n < 8 ? n < 4 : p.chance(0.5);
            p.key(byLetter ? letters[deck] : digits[deck]);
        } else {
            p.tap(QStringLiteral("deck_") + names[deck]);
        }
        const QVariantMap shown = p.shown("feedback").toMap();
        if (shown.isEmpty() || shown.value("deck").toInt() != deck) {
            ADD_FAILURE() << "deck " << names[deck].toLatin1() << " drew no card";
            break;
        }
        const int paid = shown.value("win").toInt() + shown.value("loss").toInt();
        bank += paid;
        net[deck] += paid;
        ++drawn[deck];
        order << deck;
        ++p.tally.answers;
        // The good decks are C and D; a draw from A or B is counted against.
        p.tally.wrong += deck < 2 ? 1 : 0;
    }
    const int good = drawn[2] + drawn[3];
    const int bad = drawn[0] + drawn[1];
    int lastGood = 0;
    for (qsizetype i = std::max<qsizetype>(0, order.size() - 20); i < order.size(); ++i)
        lastGood += order[i] >= 2 ? 1 : 0;
    p.expect(QStringLiteral("errors"), bad);
    p.expect(QStringLiteral("score"), std::max(0, bank));
    p.expect(QStringLiteral("mode"), QStringLiteral("%1t").arg(order.size()));
    p.expectDetail(QStringLiteral("adv_minus_disadv"), good - bad);
    p.expectDetail(QStringLiteral("last_block_adv"), lastGood);
    p.expectDetail(QStringLiteral("final_bank"), bank);
    QJsonArray blocks;
    for (qsizetype start = 0; start + 20 <= order.size(); start += 20) {
        int net = 0;
        for (qsizetype i = start; i < start + 20; ++i)
            net += order[i] >= 2 ? 1 : -1;
        blocks.append(net);
    }
    p.expectDetail(QStringLiteral("net_score_blocks"), blocks);
}
