/*
 * Keeps the number of topics per round, 2 or 3, for a word quiz run by the base class. The count
 * comes from the route or an option row and goes into the rounds, the difficulty text and the
 * saved details.
 */
#include "semanticsortsession.h"

namespace kelvara {

SemanticSortSession::SemanticSortSession(QObject *parent) : WordQuizSession(parent)
{
    connect(&m_topicCounts, &OptionModel::chosen, this, [this](const QString &id) {
        if (const int n = id.toInt(); n == 2 || n == 3)
            m_topics = n;
        refresh();
    });
}

void SemanticSortSession::ready()
{
    const int n = presetNum(QStringLiteral("cats"), 3);
    // A route value such as 4 becomes 3, whereas an unfit id from the row leaves the count
    // unchanged.
    m_topics = n == 2 || n == 3 ? n : 3;
    WordQuizSession::ready();
}

void SemanticSortSession::refreshOwnRows() { m_topicCounts.setOptions(countRow({2, 3}, m_topics)); }

QList<wordquiz::Round> SemanticSortSession::buildRounds(const QString &target, int rounds)
{
    return wordquiz::sortRounds(target, rounds, m_topics, random());
}

QString SemanticSortSession::difficulty(const QString &target, int rounds) const
{
    return QStringLiteral("%1 · %2 × %3").arg(target).arg(rounds).arg(m_topics);
}

void SemanticSortSession::addDetails(QJsonObject &details) const
{
    details.insert(QStringLiteral("cats_per_round"), m_topics);
}

} // namespace kelvara
