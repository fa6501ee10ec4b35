#pragma once
// The base of the two-choice conflict tasks' sessions (flanker, Simon): the
// difficulty and trial-count rows, the running trial's stimulus, and the
// run on the shared conflict engine. A task supplies its engine.
#include "components/optionmodel.h"
#include "components/rtsession.h"
#include "core/conflicttask.h"
#include <memory>

namespace kelvara {

class ConflictSession : public kelvara::RtSession {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A conflict task's session class derives from it.")
    Q_PROPERTY(kelvara::OptionModel *difficultyOptions READ difficultyOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *trialOptions READ trialOptions CONSTANT)
public:
    explicit ConflictSession(QObject *parent = nullptr);

    OptionModel *difficultyOptions() { return &m_difficulties; }
    OptionModel *trialOptions() { return &m_trialCounts; }
    int trials() const override { return m_settings.trials; }
    const conflict::Settings &settings() const { return m_settings; }

protected:
    virtual std::unique_ptr<conflict::Engine> makeEngine() = 0;
    // The trial counts offered, and whether a difficulty row is shown.
    virtual QList<int> trialChoices() const { return {10, 20, 30}; }
    virtual bool hasDifficulty() const { return true; }
    // Sets the starting trial count (a subclass's default).
    void setTrials(int n) { m_settings.trials = n; }
    void refreshOptions();
    // The running trial's stimulus as the engine drew it.
    QString stimulus() const;
    // A preset route sets the trials and the difficulty when the task
    // starts on presets.
    void ready() override;
    void beginPlay() override;
    const rt::TrialEngine *trialEngine() const override { return m_engine ? m_engine->trials() : nullptr; }
    bool respondAt(const QString &response, qint64 atMs) override
    {
        return m_engine && m_engine->respond(response, atMs);
    }
    void cancelTrials() override;

private:
    void ended();
    conflict::Settings m_settings;
    std::unique_ptr<conflict::Engine> m_engine;
    OptionModel m_difficulties, m_trialCounts;
};

} // namespace kelvara
