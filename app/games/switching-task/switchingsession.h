#pragma once
// Task switching's session: stimulus mode, difficulty and trial-count
// rows, and the trial for the screen (the task's badge, the stimulus and
// its parts, whether the task switched). Answers by the two buttons or by
// ← / F and → / J.
#include "components/optionmodel.h"
#include "components/rtsession.h"
#include "switchingengine.h"
#include <optional>

namespace kelvara {

class SwitchingSession : public kelvara::RtSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *stimOptions READ stimOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *difficultyOptions READ difficultyOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *trialOptions READ trialOptions CONSTANT)
    Q_PROPERTY(QString stimMode READ stimMode NOTIFY trialChanged)
    Q_PROPERTY(int task READ task NOTIFY trialChanged)
    Q_PROPERTY(bool isSwitch READ isSwitch NOTIFY trialChanged)
    Q_PROPERTY(QString full READ full NOTIFY trialChanged)
    Q_PROPERTY(QString numberPart READ numberPart NOTIFY trialChanged)
    Q_PROPERTY(QString letterPart READ letterPart NOTIFY trialChanged)
    Q_PROPERTY(int threshold READ threshold NOTIFY trialChanged)
    // The mode's two tasks: [{cueKey, leftKey or leftText, rightKey or
    // rightText, icon, color, number (judges the number part)}].
    Q_PROPERTY(QVariantList tasks READ tasks NOTIFY trialChanged)
public:
    explicit SwitchingSession(QObject *parent = nullptr);
    OptionModel *stimOptions() { return &m_stims; }
    OptionModel *difficultyOptions() { return &m_difficulties; }
    OptionModel *trialOptions() { return &m_trialCounts; }
    const switching::Settings &settings() const { return m_settings; }
    int trials() const override { return m_settings.trials; }
    QString stimMode() const { return m_settings.stimMode; }
    int task() const;
    bool isSwitch() const { return m_engine && m_engine->isSwitch(); }
    QString full() const { return m_engine ? m_engine->current().full : QString(); }
    QString numberPart() const;
    QString letterPart() const { return m_engine ? m_engine->current().letter : QString(); }
    int threshold() const { return switching::threshold(m_settings.stimMode); }
    QVariantList tasks() const;
    const switching::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

protected:
    void ready() override;
    void beginPlay() override;
    const rt::TrialEngine *trialEngine() const override { return m_engine ? m_engine->trials() : nullptr; }
    bool respondAt(const QString &side, qint64 atMs) override { return m_engine && m_engine->respond(side, atMs); }
    void cancelTrials() override
    {
        if (m_engine)
            m_engine->cancel();
    }

private:
    void refresh();
    void ended();
    switching::Settings m_settings;
    std::optional<switching::Engine> m_engine;
    OptionModel m_stims, m_difficulties, m_trialCounts;
};

} // namespace kelvara
