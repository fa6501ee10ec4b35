#pragma once
// Lexical decision: a string of the target language, a real vocabulary
// word or a pseudoword made from one, judged Word or Not a word as fast as
// possible. Half the trials (rounded down) are pseudowords. The quiz runs
// on the shared one with the two answers "word" and "nonword".
#include "components/wordquizsession.h"

namespace kelvara {

class LexicalDecisionSession : public kelvara::WordQuizSession {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit LexicalDecisionSession(QObject *parent = nullptr) : WordQuizSession(parent) {}
    bool timesReactions() const override { return true; }

    struct Counts {
        int hits = 0, falseAlarms = 0, misses = 0, correctRejections = 0;
    };
    // The signal-detection counts of the answers given so far.
    Counts counts() const;

protected:
    QList<int> roundChoices() const override { return {20, 30, 40}; }
    int defaultRounds() const override { return 30; }
    QString countKey() const override { return QStringLiteral("trials"); }
    QList<wordquiz::Round> buildRounds(const QString &target, int rounds) override;
    wordquiz::Pauses pauses() const override { return {300, 800}; }
    QString difficulty(const QString &target, int rounds) const override
    {
        return QStringLiteral("%1 · %2").arg(target).arg(rounds);
    }
    void addDetails(QJsonObject &details) const override;
};

} // namespace kelvara
