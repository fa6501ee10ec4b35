#pragma once
// Mental rotation's session: the difficulty row (gated by the level
// ladder) and the trial count, and the problem shown for the screen.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "rotationengine.h"
#include <optional>

namespace kelvara {

class RotationSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *difficultyOptions READ difficultyOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *trialOptions READ trialOptions CONSTANT)
    Q_PROPERTY(int trial READ trial NOTIFY stateChanged)
    Q_PROPERTY(int trials READ trials NOTIFY stateChanged)
    Q_PROPERTY(int hits READ hits NOTIFY stateChanged)
    Q_PROPERTY(int errors READ errors NOTIFY stateChanged)
    Q_PROPERTY(QList<int> base READ base NOTIFY stateChanged)
    // Per option: {cubes, match, mirror}.
    Q_PROPERTY(QVariantList options READ options NOTIFY stateChanged)
    Q_PROPERTY(int feedbackOption READ feedbackOption NOTIFY stateChanged)
    Q_PROPERTY(bool feedbackRight READ feedbackRight NOTIFY stateChanged)
    Q_PROPERTY(double elapsed READ elapsed NOTIFY clockChanged)
public:
    explicit RotationSession(QObject *parent = nullptr);
    bool timesReactions() const override { return true; }

    OptionModel *difficultyOptions() { return &m_difficulties; }
    OptionModel *trialOptions() { return &m_trialChoices; }
    QString difficulty() const { return m_difficulty; }
    int trial() const { return m_engine ? m_engine->trial() : 0; }
    int trials() const { return m_engine ? m_engine->trials() : m_trials; }
    int hits() const { return m_engine ? m_engine->hits() : 0; }
    int errors() const { return m_engine ? m_engine->errors() : 0; }
    QList<int> base() const;
    QVariantList options() const;
    int feedbackOption() const { return m_engine ? m_engine->feedbackOption() : -1; }
    bool feedbackRight() const { return m_engine && m_engine->feedbackRight(); }
    double elapsed() const { return m_engine ? m_engine->elapsedSeconds() : 0; }
    const mrot::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

    Q_INVOKABLE void answer(int option);
    bool demoStep() override;

signals:
    void stateChanged();
    void clockChanged();

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 1500; }

private:
    void refreshOptions();
    void ended();
    QString m_difficulty = QStringLiteral("easy");
    int m_trials = 10;
    std::optional<mrot::Engine> m_engine;
    OptionModel m_difficulties, m_trialChoices;
};

} // namespace kelvara
