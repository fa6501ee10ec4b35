#include "lexicaldecisionsession.h"
#include "core/wordgenerator.h"

namespace kelvara {

namespace {
const QString kWord = QStringLiteral("word");
const QString kNonword = QStringLiteral("nonword");
} // namespace

QList<wordquiz::Round> LexicalDecisionSession::buildRounds(const QString &target, int rounds)
{
    const int fakes = rounds / 2;
    QList<wordquiz::Round> items;
    for (const QString &w : wordgen::sampleRealWords(target, rounds - fakes, random()))
        items.append({w, kWord, {kWord, kNonword}});
    // The generator may give fewer; the run is then shorter.
    for (const QString &w : wordgen::generatePseudowords(target, fakes, random()))
        items.append({w, kNonword, {kWord, kNonword}});
    random().shuffle(items);
    return items;
}

LexicalDecisionSession::Counts LexicalDecisionSession::counts() const
{
    Counts c;
    if (!engine())
        return c;
    for (const rt::TrialRow &row : engine()->log()) {
        const bool word = row.correctResponse == kWord;
        if (word)
            (row.correct ? c.hits : c.misses) += 1;
        else
            (row.correct ? c.correctRejections : c.falseAlarms) += 1;
    }
    return c;
}

void LexicalDecisionSession::addDetails(QJsonObject &details) const
{
    const Counts c = counts();
    details.insert(QStringLiteral("hits"), c.hits);
    details.insert(QStringLiteral("false_alarms"), c.falseAlarms);
    details.insert(QStringLiteral("misses"), c.misses);
    details.insert(QStringLiteral("correct_rejections"), c.correctRejections);
}

} // namespace kelvara
