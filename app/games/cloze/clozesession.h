#pragma once
// Gap filling: a sentence of the target language with a gap and four
// words; the player picks the one that fits. The quiz is the shared one.
#include "components/wordquizsession.h"

namespace kelvara {

class ClozeSession : public kelvara::WordQuizSession {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ClozeSession(QObject *parent = nullptr) : WordQuizSession(parent) {}

protected:
    QList<int> roundChoices() const override { return {8, 10, 16}; }
    int defaultRounds() const override { return 10; }
    QList<wordquiz::Round> buildRounds(const QString &target, int rounds) override
    {
        return wordquiz::clozeRounds(target, rounds, random());
    }
    wordquiz::Pauses pauses() const override { return {400, 1200}; }
    QString difficulty(const QString &target, int rounds) const override
    {
        return QStringLiteral("%1 · %2").arg(target).arg(rounds);
    }
};

} // namespace kelvara
