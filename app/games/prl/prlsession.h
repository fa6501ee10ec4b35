#pragma once
// Reversal learning's session: the difficulty row, the bank and counts,
// and the two options with the feedback of the last choice for the screen
// to draw; STOP ends the play early. It reads no route parameters: a play
// always begins at the introduction.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "prlengine.h"
#include <optional>

namespace kelvara {

class PrlSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *difficultyOptions READ difficultyOptions CONSTANT)
    Q_PROPERTY(int trials READ trials NOTIFY progressChanged)
    Q_PROPERTY(int done READ done NOTIFY progressChanged)
    Q_PROPERTY(int bank READ bank NOTIFY progressChanged)
    Q_PROPERTY(int reversals READ reversals NOTIFY progressChanged)
    Q_PROPERTY(int trialInBlock READ trialInBlock NOTIFY progressChanged)
    // The option of the choice on screen (-1: none) and whether it paid.
    Q_PROPERTY(int feedbackChoice READ feedbackChoice NOTIFY progressChanged)
    Q_PROPERTY(bool feedbackReward READ feedbackReward NOTIFY progressChanged)
public:
    explicit PrlSession(QObject *parent = nullptr);

    OptionModel *difficultyOptions() { return &m_difficulties; }
    const QString &difficulty() const { return m_difficulty; }
    int trials() const { return prl::level(m_difficulty).trials; }
    int done() const { return m_engine ? int(m_engine->entries().size()) : 0; }
    int bank() const { return m_engine ? m_engine->bank() : prl::kStartBank; }
    int reversals() const { return m_engine ? m_engine->reversals() : 0; }
    int trialInBlock() const { return m_engine ? m_engine->trialInBlock() : 0; }
    int feedbackChoice() const { return m_engine ? m_engine->feedbackChoice() : -1; }
    bool feedbackReward() const { return m_engine && m_engine->feedbackReward(); }
    bool startsOnPreset() const override { return false; }
    const prl::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

    // A choice of option 0 (A) or 1 (B).
    Q_INVOKABLE void choose(int option);
    // STOP: the play ends with the choices made so far. Before the first
    // choice nothing has been played: the play is dropped, not saved.
    Q_INVOKABLE void stop();
    bool demoStep() override;

signals:
    void progressChanged();

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 420; }

private:
    void refresh();
    void ended();
    QString m_difficulty = QStringLiteral("medium");
    std::optional<prl::Engine> m_engine;
    OptionModel m_difficulties;
};

} // namespace kelvara
