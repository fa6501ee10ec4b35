#pragma once
// Word sorting: a word of the target language and two or three topics;
// the player picks the word's topic. The quiz itself is the shared one.
#include "components/wordquizsession.h"

namespace kelvara {

class SemanticSortSession : public kelvara::WordQuizSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *topicOptions READ topicOptions CONSTANT)
public:
    explicit SemanticSortSession(QObject *parent = nullptr);
    OptionModel *topicOptions() { return &m_topicCounts; }
    int topicsPerRound() const { return m_topics; }

protected:
    QList<int> roundChoices() const override { return {10, 15, 20}; }
    int defaultRounds() const override { return 15; }
    QList<wordquiz::Round> buildRounds(const QString &target, int rounds) override;
    wordquiz::Pauses pauses() const override { return {350, 900}; }
    QString difficulty(const QString &target, int rounds) const override;
    void addDetails(QJsonObject &details) const override;
    void refreshOwnRows() override;
    void ready() override;

private:
    int m_topics = 3;
    OptionModel m_topicCounts;
};

} // namespace kelvara
