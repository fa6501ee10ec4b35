// Card sorting played by a person: sorts each card by the rule it believes
// in (colour, shape or count), keeps that rule while it is called right and
// after a "wrong" turns to a rule that still fits everything seen since the
// rule last changed; now and then a card goes astray. Sorts by the keys 1
// to 4 or a press on the reference card.
//
// The counts follow from the feedback: the rule changes after six right
// sorts in a row, so the player knows where each run of one rule begins,
// and which rules the feedback of that run leaves. A wrong sort that fits
// the run's previous rule, before the first right one of the new run, is
// perseverative; when the previous run left more than one rule open the
// player expects that count only if every open rule gives the same.
#include "support/player.h"
#include <array>
#include <gtest/gtest.h>

namespace {

enum Rule { Color, Shape, Count };

// The card's value under a rule, as drawn.
QString valueOf(const QVariantMap &card, int rule)
{
    switch (rule) {
    case Color:
        return card.value("color").toString();
    case Shape:
        return card.value("shape").toString();
    default:
        return card.value("count").toString();
    }
}

bool fits(const QVariantMap &card, const QVariantMap &reference, int rule)
{
    return valueOf(card, rule) == valueOf(reference, rule);
}

struct Sort {
    QVariantMap card;
    int reference = 0;
    bool right = false;
};

} // namespace

KELVARA_PLAYER(wcst, "wcst")
{
    if (!p.startPlay())
        return;
    const QVariantList references = p.shown("references").toList();
    if (references.size() != 4) {
        ADD_FAILURE() << "four reference cards are not on screen";
        return;
    }
    auto refAt = [&](int i) { return references[i].toMap(); };

    // Runs of one rule: each a list of sorts.
    QList<QList<Sort>> runs{{}};
    // The rules the feedback of a run leaves open (a new run's rule is never
    // the last one).
    auto openRules = [&](qsizetype run) {
        QList<int> open;
        for (int r = 0; r < 3; ++r) {
            bool ok = true;
            for (const Sort &s : runs[run])
                ok = ok && fits(s.card, refAt(s.reference), r) == s.right;
            if (ok)
                open << r;
        }
        return open;
    };
    int believed = p.pick(3);
    int inARow = 0;
    while (!p.atResult()) {
        if (!p.waitUntil([&] { return p.atResult() || p.shown("feedbackReference").toInt() < 0; }, 3000))
            break;
        if (p.atResult())
            break;
        const QVariantMap card = p.shown("card").toMap();
        int choice = 0;
        if (p.chance(0.08)) {
            choice = p.pick(4); // a slip
        } else {
            while (choice < 3 && !fits(card, refAt(choice), believed))
                ++choice;
        }
        p.wait(400 + p.pick(900));
        p.numbered(choice, QStringLiteral("reference_"));
        if (p.shown("feedbackReference").toInt() != choice) {
            ADD_FAILURE() << "card " << runs.size() << " was not sorted onto reference " << choice + 1;
            return;
        }
        const bool right = p.shown("feedbackRight").toBool();
        runs.last().append({card, choice, right});
        ++p.tally.answers;
        p.tally.wrong += right ? 0 : 1;

        const QList<int> open = openRules(runs.size() - 1);
        if (!right && !open.contains(believed) && !open.isEmpty())
            believed = open[p.pick(int(open.size()))];
        inARow = right ? inARow + 1 : 0;
        if (inARow >= 6) {
            runs.append(QList<Sort>());
            inARow = 0;
        }
    }

    // Perseverative errors of a run given the previous run's rule.
    auto perseverativeIn = [&](qsizetype run, int previous) {
        int n = 0;
        for (const Sort &s : runs[run]) {
            if (s.right)
                break;
            n += fits(s.card, refAt(s.reference), previous) ? 1 : 0;
        }
        return n;
    };
    int perseverative = 0;
    bool known = true;
    for (qsizetype run = 1; run < runs.size() && known; ++run) {
        const QList<int> before = openRules(run - 1);
        QList<int> counts;
        for (int r : before)
            counts << perseverativeIn(run, r);
        known = !counts.isEmpty() && counts.count(counts.first()) == counts.size();
        if (known)
            perseverative += counts.first();
    }
    // The usual scores: every run but the last completed its category; a
    // run broken after five right sorts or more is a failure to maintain
    // set; a sort that fits the last completed run's rule is perseverative
    // (known where that run left one rule open).
    const int completed = int(runs.size()) - 1;
    int failures = 0;
    for (const QList<Sort> &run : runs) {
        int streak = 0;
        for (const Sort &s : run) {
            failures += !s.right && streak >= 5;
            streak = s.right ? streak + 1 : 0;
        }
    }
    p.expectDetail(QStringLiteral("categories_completed"), completed);
    p.expectDetail(QStringLiteral("trials_to_first_category"),
                   completed > 0 ? QJsonValue(int(runs[0].size())) : QJsonValue(QJsonValue::Null));
    p.expectDetail(QStringLiteral("failures_to_maintain_set"), failures);
    int responses = 0, responseErrors = 0;
    bool principleKnown = true;
    for (qsizetype run = 1; run < runs.size() && principleKnown; ++run) {
        const QList<int> before = openRules(run - 1);
        principleKnown = before.size() == 1;
        for (const Sort &s : runs[run])
            if (principleKnown && fits(s.card, refAt(s.reference), before.first())) {
                ++responses;
                responseErrors += s.right ? 0 : 1;
            }
    }
    if (principleKnown) {
        p.expectDetail(QStringLiteral("perseverative_responses"), responses);
        p.expectDetail(QStringLiteral("perseverative_errors_heaton"), responseErrors);
    }
    const int right = p.tally.answers - p.tally.wrong;
    p.expect(QStringLiteral("errors"), p.tally.wrong);
    p.expect(QStringLiteral("mode"), QStringLiteral("%1t").arg(p.tally.answers));
    if (known) {
        p.expectDetail(QStringLiteral("perseverative"), perseverative);
        p.expect(QStringLiteral("score"), std::max(0, 50 * right - 30 * p.tally.wrong - 50 * perseverative));
    }
}
