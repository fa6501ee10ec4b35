#pragma once
// Choice reaction time's session: the mode and trial-count rows, and the
// arrow of the running trial for the screen to draw. Answers come from the
// pad and the keyboard alike through respond().
#include "choicertengine.h"
#include "components/optionmodel.h"
#include "components/rtsession.h"
#include <optional>

namespace kelvara {

class ChoiceRtSession : public kelvara::RtSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *modeOptions READ modeOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *trialOptions READ trialOptions CONSTANT)
    Q_PROPERTY(bool fourDirections READ fourDirections NOTIFY trialChanged)
    Q_PROPERTY(QString direction READ direction NOTIFY trialChanged)
public:
    explicit ChoiceRtSession(QObject *parent = nullptr);

    OptionModel *modeOptions() { return &m_modes; }
    OptionModel *trialOptions() { return &m_trialCounts; }
    bool fourDirections() const { return m_settings.mode == choicert::Mode::FourDirections; }
    int trials() const override { return m_settings.trials; }
    QString direction() const;
    const choicert::Settings &settings() const { return m_settings; }

protected:
    void ready() override;
    void beginPlay() override;
    int demoPaceMs() const override { return 420; }
    const rt::TrialEngine *trialEngine() const override { return m_engine ? m_engine->trials() : nullptr; }
    bool respondAt(const QString &response, qint64 atMs) override { return m_engine->respond(response, atMs); }
    void cancelTrials() override
    {
        if (m_engine)
            m_engine->cancel();
    }

private:
    void refreshOptions();
    void ended();
    choicert::Settings m_settings;
    std::optional<choicert::Engine> m_engine;
    OptionModel m_modes, m_trialCounts;
};

} // namespace kelvara
